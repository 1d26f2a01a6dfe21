// nookhaven-keys: writes the build keys' source text, generated from the content's "VarCheckerData" asset
// merged with the framework's defaults.
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/system/AtomicFile.h"
#include "qa/tools/VarCheckerData.h"

void NhInstallModules();

int main(int argc, char** argv) {
    CLI::App cli{"nookhaven-keys: writes the build keys' source text from the content's key asset"};
    std::string content = NH_DEFAULT_CONTENT_DIR;
    std::string out;
    std::string asset = VarCheckerData::ResourcePath;
    cli.add_option("--content", content, "the content folder that holds the key asset")->check(CLI::ExistingDirectory);
    cli.add_option("--asset", asset, "the key asset's resource path");
    cli.add_option("--out", out, "the file to write the generated text to")->required();
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e);
    }

    NhInstallModules();
    platform::Resources::SetContentRoot(content);
    platform::Engine::Reset();
    auto* data = platform::Resources::Load<VarCheckerData>(asset);
    if (!data) {
        fmt::print(stderr, "nookhaven-keys: the content folder \"{}\" holds no key asset \"{}\"\n", content, asset);
        return 1;
    }
    // The defaults the asset lacks are merged in before the text is written.
    VarCheckerData defaults;
    defaults.UpdateJSON(*data);
    // Each line ends with a line feed; the header already ends with its own.
    std::string text;
    const std::vector<std::string> lines = data->GenerateVarsFile();
    for (const std::string& line : lines) text += line.ends_with('\n') ? line : line + "\n";
    std::string error;
    if (!platform::WriteFileAtomically(out, text, error)) {
        fmt::print(stderr, "nookhaven-keys: \"{}\" could not be written: {}\n", out, error);
        return 1;
    }
    fmt::print("nookhaven-keys: the build keys of {} collections written to \"{}\"\n", data->Namespace.size(), out);
    return 0;
}
