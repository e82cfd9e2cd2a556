#include "brimhold-bake/font/FontStep.h"

#include <fmt/format.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "base/SafeFile.h"
#include "brimhold-bake/font/FontFace.h"
#include "brimhold-bake/font/FontPage.h"
#include "brimhold-bake/font/FontSheet.h"

namespace brim::bake {

namespace {

void Write(const std::filesystem::path& inPath, std::span<const std::uint8_t> inBytes) {
    std::filesystem::create_directories(inPath.parent_path());
    if (FileResult result = ReplaceFile(inPath, inBytes); !result)
        throw std::runtime_error(inPath.string() + ": " + result.error);
}

void WriteFace(const FontFace& inFace, const std::filesystem::path& inFolder, bool inQuiet) {
    const FontPage page = PackFace(inFace);
    Write(inFolder / (inFace.name + ".png"), EncodePng(page.image));
    Write(inFolder / (inFace.name + ".json"),
          std::span(reinterpret_cast<const std::uint8_t*>(page.json.data()), page.json.size()));
    if (!inQuiet)
        std::printf("%s: %zu glyphs, page %dx%d\n", inFace.name.c_str(), inFace.glyphs.size(), page.image.width,
                    page.image.height);
}

FontFace LoadNamed(const BakeRequest& inRequest, const std::string& inName) {
    return LoadFace(ParseFontSpec(inRequest.sources / "fonts" / (inName + ".font")), HexFontPath());
}

}  // namespace

std::filesystem::path HexFontPath() {
#ifdef BRIMHOLD_HEX_FONT
    return BRIMHOLD_HEX_FONT;
#else
    return "unifont.hex";
#endif
}

void BakeFontStep(const BakeRequest& inRequest) {
    const FontFace face = LoadNamed(inRequest, inRequest.target);
    WriteFace(face, inRequest.output / "fonts", inRequest.quiet);
    WriteFace(Outlined(face), inRequest.output / "fonts", inRequest.quiet);
}

void BakeFontSheetStep(const BakeRequest& inRequest) {
    const FontFace face = LoadNamed(inRequest, inRequest.target);
    const FontFace labels = inRequest.target == "latin" ? face : LoadNamed(inRequest, "latin");
    std::vector<std::u32string> samples;
    if (std::ifstream in(inRequest.sources / "fonts" / (inRequest.target + ".samples")); in) {
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) samples.push_back(DecodeUtf8(line));
    }
    const int scale = face.glyphs.size() > 2000 ? 1 : 3;
    const auto path = inRequest.output / "sheets" / ("font_" + inRequest.target + ".png");
    Write(path, EncodePng(RenderSheet(face, labels, scale, samples)));
    if (!inRequest.quiet) std::printf("%s\n", path.string().c_str());
}

}  // namespace brim::bake
