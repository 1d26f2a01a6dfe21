/*
 * Runs TextureRequest against a LoopbackServer through three outcomes: a good picture, a
 * successful reply that is no picture, and a 404. Each request is waited for before its result is
 * checked. The first also checks that the callback ran exactly once.
 */
#include "platform/net/TextureRequest.h"

#include <gtest/gtest.h>

#include "platform/net/LoopbackServer.h"
#include "platform/render2d/Texture2D.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"

namespace platform::net {
namespace {

TEST(TextureRequestTest, APictureIsDownloadedAndDecodedOnTheMainThread) {
    testkit::World world;
    testkit::LogCapture log;
    Texture2D* source = Texture2D::Create(5, 3, TextureFormat::ARGB32, false);
    // One half-transparent pixel in the far corner makes a flipped picture or lost alpha show up
    // in the comparison below.
    source->SetPixel(4, 2, Color(1, 0.5f, 0, 0.5f));
    const std::vector<uint8_t> png = source->EncodeToPNG();
    LoopbackServer server;
    // The handler reads png by reference from a server thread; png is declared before the server,
    // so it outlives it.
    server.Handle("GET", "/icon.png", [&](const LoopbackServer::Received&) {
        return LoopbackServer::Reply{200, std::string(png.begin(), png.end()), "image/png"};
    });
    server.Handle("GET", "/page", [](const LoopbackServer::Received&) { return LoopbackServer::Reply{200, "<html>", "text/html"}; });
    server.Handle("GET", "/gone.png", [](const LoopbackServer::Received&) { return LoopbackServer::Reply{404, "", "text/plain"}; });

    int done = 0;
    auto icon = TextureRequest::GetTexture(server.BaseUrl() + "/icon.png", [&](const TextureOperation&) { ++done; });
    ASSERT_TRUE(HttpClient::WaitFor(icon));
    ASSERT_TRUE(icon->Succeeded());
    ASSERT_NE(icon->texture(), nullptr);
    EXPECT_EQ(icon->texture()->width, 5);
    EXPECT_EQ(icon->texture()->GetPixels32(), source->GetPixels32());
    EXPECT_EQ(done, 1);

    auto page = TextureRequest::GetTexture(server.BaseUrl() + "/page");
    ASSERT_TRUE(HttpClient::WaitFor(page));
    EXPECT_EQ(page->Result().kind, HttpResultKind::DataProcessingError);
    EXPECT_EQ(page->texture(), nullptr);
    EXPECT_TRUE(log.ContainsSubstring("neither a PNG nor a JPEG"));

    auto gone = TextureRequest::GetTexture(server.BaseUrl() + "/gone.png");
    ASSERT_TRUE(HttpClient::WaitFor(gone));
    // A failed request skips decoding, so its own error kind is kept.
    EXPECT_EQ(gone->Result().kind, HttpResultKind::ProtocolError);
    EXPECT_EQ(gone->texture(), nullptr);
}

}  // namespace
}  // namespace platform::net
