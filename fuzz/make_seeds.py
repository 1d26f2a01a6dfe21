#!/usr/bin/env python3
"""Writes the seed corpora under FOLDER/<target>/: a few well-formed inputs per loader and, for each,
variants with a wrong-typed value (5, 1e300, 4294967296, "x", [], {}, null, true; the stored records and the
economy's graph also -1e300, 2147483647, -2147483648) in place of each member and element; for the picture
loader, small PNG and JPEG files, whole and cut short; for every text loader, deeply nested inputs. fuzz/run makes them afresh before every run:
fuzz/make_seeds.py FOLDER"""
import base64
import hashlib
import json
import os
import shutil
import struct
import sys
import zlib

ROOT = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.join(ROOT, "..", "content")
WRONG = ["5", "1e300", "4294967296", '"x"', "[]", "{}", "null", "true"]
# The stored records and the economy's graph also meet the edges of the numbers they hold.
WRONG_BY_TARGET = {t: WRONG + ["-1e300", "2147483647", "-2147483648"] for t in ("product_records", "economy_graph")}
MAX_VARIANTS = 160
# Nesting far past any reader's depth limit, for every text loader: such input used to exhaust the stack.
DEEP = ["[" * 8001 + "]" * 8001, '{"a":' * 4000 + "1" + "}" * 4000, '[{"x":' * 3000 + "0" + "}]" * 3000, "[" * 129 + "]" * 129]


def content(path):
    with open(os.path.join(CONTENT, path), encoding="utf-8") as f:
        return f.read()


SEEDS = {
    "preferences": [
        '{"MySessions": {"type": "int", "value": 41}, "MUSIC": {"type": "float", "value": 0.5},'
        ' "UserType": {"type": "string", "value": "EU"}}',
    ],
    "save_text": [
        '[{"value":"12","IdVariable":"c405b288-45ff-45a4-8f0a-1d021278f953"},'
        '{"value":null,"IdVariable":"0A1B2C3D-0000-4000-8000-000000000001"},{"value":"True","idvariable":"nope"}]',
    ],
    "legacy_save": [
        '{"DataBase":{"m_keys":["System","Economy"],"m_values":[{"Collection":{"m_keys":["Level","Coins"],"m_values":'
        '[{"Type":0,"defaultData":"5","idData":""},{"Type":0,"defaultData":"120","idData":""}]}},'
        '{"Collection":{"m_keys":["Gems"],"m_values":[{"Type":0,"defaultData":"3","idData":""}]}}]}}',
    ],
    "variable_operations": [
        '{"Variables":[{"idVariable":"c405b288-45ff-45a4-8f0a-1d021278f953","value":"2","operation":2},'
        '{"idVariable":"c405b288-45ff-45a4-8f0a-1d021278f953","value":"0","operation":5},'
        '{"idVariable":"c405b288-45ff-45a4-8f0a-1d021278f953","value":"3","operation":7}]}',
    ],
    "remote_cheats": [
        '{"Variables":[{"idVariable":"c405b288-45ff-45a4-8f0a-1d021278f953","value":"2","operation":2}],'
        '"Methods":[{"classGUID":"00000000-0000-4000-8000-000000000000","methodGUID":"00000000-0000-4000-8000-000000000001",'
        '"parameters":[{"type":"System.Int32","value":"130"},{"type":"System.DateTime","value":""}]}]}',
        '{"success":1,"code":0,"message":"ok","insertId":3,"bundle":{"json":"{\\"Variables\\":[]}"}}',
        '{"Variables":[{"idVariable":"c405b288-45ff-45a4-8f0a-1d021278f953","value":"%%0%%","operation":0}]}',
    ],
    "code_replies": [
        '{"success":1,"reply":"Enjoy!","message":"ok","game":"Wadewell",'
        '"bundles":[{"reply":"","quantity":70,"reward_type":"AGEGATE","reward_name":"age"},{"quantity":5,"reward_type":"GEMS"}]}',
        '{"slug":"spring","game":"Thimbleroot","token":"t","status":"ok","created":"2026-05-01","reply":"Yours!",'
        '"bundles":[{"reward_type":"COINS","quantity":9}]}',
    ],
    "keys_file": [content("KeysFile/KeysFile.json")],
    "localization": [content("Lexmere/language_en.json")],
    "data_asset": [
        content("AudioMixer/GameMixer.json"),
        content("AudioClips/MENU_OPEN.json"),
        content("BasicPackage/BasicSetupData.json"),
        content("BasicPackage/CrossPromoDates.json"),
        content("TimeConfig/TimeConfig.json"),
        content("Lexmere/Index.json"),
        '{"type": "Sprite", "rect": [0, 0, 50, 100], "pivot": [0.5, 0.5], "pixelsPerUnit": 50}',
        '{"type": "SpriteAtlas", "sprites": [{"name": "coin", "rect": [0, 0, 32, 32]}]}',
        '{"type": "AnimatorController", "parameters": [{"name": "Speed", "type": "Float", "default": 1}],'
        ' "layers": [{"name": "Base", "weight": 1, "defaultState": "Idle", "states": [{"name": "Idle", "length": 1,'
        ' "speed": 1, "loop": true, "transitions": [{"to": "Walk", "exitTime": 0.5, "conditions":'
        ' [{"parameter": "Speed", "mode": "Greater", "threshold": 0.1}]}]}, {"name": "Walk"}]}]}',
        '{"type": "SaveController", "initialDate": 0, "Collections": {"Collections": [{"nameCollection": "System"}]},'
        ' "Variables": [{"idVariable": "c405b288-45ff-45a4-8f0a-1d021278f953", "nameVariable": "Level",'
        ' "nameCollection": "System", "owner": 2, "idType": 0, "defaultValue": "1"}]}',
    ],
    "catalog": [
        '{"entries": [{"key": "Click", "path": "Audio/Clips/MENU_OPEN", "guid": "a1b2", "labels": ["ui"]},'
        ' {"path": "AudioClips/MENU_CLOSE", "labels": ["ui"]}, {"path": "Atlas/Icons", "guid": "atlas"}]}',
    ],
    "scene": [
        content("Scenes/Splash.json"),
        content("Scenes/Game.json"),
        '{"type": "Scene", "name": "Small", "objects": [{"name": "Root", "active": true, "tag": "Player", "layer": 3,'
        ' "transform": {"position": [1, 2, 3], "rotation": [0, 0, 90], "scale": [1, 1, 1]},'
        ' "children": [{"name": "Child", "components": [{"type": "SpriteRenderer", "enabled": true}]}]}]}',
    ],
    "graphql_reply": [
        '{"data": {"games": [{"id": 1, "name": "A"}]}, "errors": [{"message": "partial", "path": ["games", 0]}]}',
        '{"data": null, "errors": [{"message": "denied"}]}',
    ],
    "crosspromo_config": [
        '{"data": {"application": {"id": "nh", "spacingLength": 30, "crossSale": [{"id": "tidemoor", "name": "Tidemoor",'
        ' "googleId": "com.maker.tidemoor", "weight": 2, "impressionUrl": "", "clickUrl": "",'
        ' "media": [{"filename": "p.png", "imageSize": "INTERSTITIAL_PORTRAIT_1536x2048", "enabled": true},'
        ' {"filename": "../x.png", "imageSize": "ICON_128x128", "enabled": false}]}]}, "cdnUrl": "http://127.0.0.1/media/"}}',
        '{"data": {"application": null, "cdnUrl": ""}}',
    ],
    "csv": ['key,en,es\r\nHELLO,"Hello, you","Hola"\nQUOTE,"say ""hi""",\n\n  INDENTED,a,b\r'],
    "product_records": [
        '{"CurrentLevel":1,"NumOfSales":4.0}',
        '{"CurrentLevel":2,"CurrentProgress":3.0,"IsInUse":true,"SkillProgress":{"LastTimeSkillStarted":638000000000000000,'
        '"LastTimeSkillFinished":638000000000000000,"CurrentStatus":1}}',
        '{"itemId":12,"tierUnlocked":false,"prefId":0}',
        '{"amount":1,"firstUnlockDate":"12/30/2026 19:28:57","isRecentlyUnlock":false}',
    ],
    "appear_dates": [
        '{"members":[{"activityId":3005,"dateRange":"start: 2024-03-01 00:00:00.0000000, end: 2024-03-31 00:00:00.0000000",'
        '"recentlySet":true},{"activityId":1002,"dateRange":"start: 0001-01-01 00:00:00.0000000, end: 9999-12-31 23:59:59.9999999",'
        '"recentlySet":false}]}',
    ],
    "economy_graph": [
        # A catalog that lists itself, beside a slot of the game's content.
        '[{"type":"ProductsCatalogData","_products":["Fuzz/A0","Products/Furniture/Zone00_Campfire"]}]',
        # Two catalogs that list each other, one through its catalogs, and a zone over them.
        '[{"type":"ZoneData","_furnitureCatalog":"Fuzz/A1","_foodServiceCatalog":"Products/Catalogs/Zone00_Food",'
        '"_purchaseData":{"_price":500},"_unlockData":{"_inventoryName":"Zones","_inventoryItemName":"Zone00"}},'
        '{"type":"ProductsCatalogData","_products":["Products/Furniture/Zone00_Tent1","Fuzz/A2"],"_catalogs":["Fuzz/A2"]},'
        '{"type":"ProductsCatalogData","_products":["Fuzz/A1","Products/Furniture/ReceptionCounter"],"_catalogs":["Fuzz/A1"]}]',
        # A slot and a recipe of its own with prices and levels to replace.
        '[{"type":"FurnitureData","_purchaseData":{"_price":10},"_skins":["Fuzz/A1"],"_requiredSkinsToLevelUp":[1,2]},'
        '{"type":"FurnitureSkinData","_purchaseData":{"_price":5,"_currencyType":0},"_reputationData":{"_reputationIncrease":3}},'
        '{"type":"ProductsCatalogData","_products":["Fuzz/A0","Fuzz/A2","Fuzz/A3"]},'
        '{"type":"RecipeData","_purchaseData":{"_price":7},"_upgradeData":{"_progression":{"keys":[{"time":0,"value":0},'
        '{"time":3,"value":1}]}}}]',
    ],
    "url": [
        "https://example.com:8443/a/b?x=1#f\n../c?y=2",
        "http://[::1]:8080/x\n//other.example/y",
        "https://h.example/\nhttp://h.example/down",
        "http://127.0.0.1/a%20b+c\n/abs",
    ],
}


def png(width, height, color_type, pixel):
    """A small PNG (8 bits a channel; colour type 2 RGB or 6 RGBA), each pixel pixel(x, y) as bytes."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    rows = b"".join(b"\0" + b"".join(pixel(x, y) for x in range(width)) for y in range(height))
    header = struct.pack(">IIBBBBB", width, height, 8, color_type, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")


# An 8 x 6 baseline JPEG (libjpeg, quality 80).
JPEG_8x6 = base64.b64decode(
    "/9j/4AAQSkZJRgABAQAAAQABAAD/2wBDAAYEBQYFBAYGBQYHBwYIChAKCgkJChQODwwQFxQYGBcUFhYaHSUfGhsjHBYWICwgIyYn"
    "KSopGR8tMC0oMCUoKSj/2wBDAQcHBwoIChMKChMoGhYaKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgo"
    "KCgoKCgoKCj/wAARCAAGAAgDASIAAhEBAxEB/8QAHwAAAQUBAQEBAQEAAAAAAAAAAAECAwQFBgcICQoL/8QAtRAAAgEDAwIEAwUF"
    "BAQAAAF9AQIDAAQRBRIhMUEGE1FhByJxFDKBkaEII0KxwRVS0fAkM2JyggkKFhcYGRolJicoKSo0NTY3ODk6Q0RFRkdISUpTVFVW"
    "V1hZWmNkZWZnaGlqc3R1dnd4eXqDhIWGh4iJipKTlJWWl5iZmqKjpKWmp6ipqrKztLW2t7i5usLDxMXGx8jJytLT1NXW19jZ2uHi"
    "4+Tl5ufo6erx8vP09fb3+Pn6/8QAHwEAAwEBAQEBAQEBAQAAAAAAAAECAwQFBgcICQoL/8QAtREAAgECBAQDBAcFBAQAAQJ3AAEC"
    "AxEEBSExBhJBUQdhcRMiMoEIFEKRobHBCSMzUvAVYnLRChYkNOEl8RcYGRomJygpKjU2Nzg5OkNERUZHSElKU1RVVldYWVpjZGVm"
    "Z2hpanN0dXZ3eHl6goOEhYaHiImKkpOUlZaXmJmaoqOkpaanqKmqsrO0tba3uLm6wsPExcbHyMnK0tPU1dbX2Nna4uPk5ebn6Onq"
    "8vP09fb3+Pn6/9oADAMBAAIRAxEAPwCn4W+Hln8nKflRRRXDjMfiPav32b8OZni/qUf3jP/Z"
)

# Binary seeds: pictures for the picture loader, whole and cut short.
BINARY_SEEDS = {
    "picture": [
        png(3, 2, 6, lambda x, y: bytes([x * 80, y * 120, 7, 255 - x * 60])),
        png(5, 4, 2, lambda x, y: bytes([x * 50, y * 60, (x + y) * 20])),
        png(3, 2, 6, lambda x, y: bytes([x, y, 0, 0]))[:40],
        JPEG_8x6,
        JPEG_8x6[: len(JPEG_8x6) // 2],
    ],
}


def paths(node, prefix=()):
    if isinstance(node, dict):
        for k, v in node.items():
            yield prefix + (k,)
            yield from paths(v, prefix + (k,))
    elif isinstance(node, list):
        for i, v in enumerate(node):
            yield prefix + (i,)
            yield from paths(v, prefix + (i,))


def replaced(node, path, value):
    if not path:
        return value
    copy = list(node) if isinstance(node, list) else dict(node)
    copy[path[0]] = replaced(node[path[0]], path[1:], value)
    return copy


def variants(text, wrong=WRONG, every=False):
    yield text
    try:
        doc = json.loads(text)
    except ValueError:
        return
    count = 0
    limit = MAX_VARIANTS if len(text) < 1500 else MAX_VARIANTS // 4  # large documents: their first members
    if every:
        limit = None  # small documents whose every member matters
    for path in paths(doc):
        for w in wrong:
            out = json.dumps(replaced(doc, path, "@@WRONG@@"), ensure_ascii=False).replace('"@@WRONG@@"', w)
            yield out
            count += 1
            if limit is not None and count >= limit:
                return


def main():
    corpus = sys.argv[1]
    shutil.rmtree(corpus, ignore_errors=True)
    for target, seeds in SEEDS.items():
        folder = os.path.join(corpus, target)
        os.makedirs(folder)
        for seed in seeds:
            for v in variants(seed, WRONG_BY_TARGET.get(target, WRONG), target in WRONG_BY_TARGET):
                data = v.encode("utf-8")
                with open(os.path.join(folder, hashlib.sha1(data).hexdigest()[:16]), "wb") as f:
                    f.write(data)
        for deep in DEEP:
            data = deep.encode("utf-8")
            with open(os.path.join(folder, hashlib.sha1(data).hexdigest()[:16]), "wb") as f:
                f.write(data)
    for target, seeds in BINARY_SEEDS.items():
        folder = os.path.join(corpus, target)
        os.makedirs(folder)
        for data in seeds:
            with open(os.path.join(folder, hashlib.sha1(data).hexdigest()[:16]), "wb") as f:
                f.write(data)


if __name__ == "__main__":
    main()
