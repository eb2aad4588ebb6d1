/*
 * Renders sounds into one folder, measuring each as it goes, and builds a page to review them.
 * Generate writes a sound's file before appending its row to the caller's vector, so the rows it
 * adds describe files already written. WritePreviewPage runs afterwards on those rows, taking the
 * figures from them and having sox read the files. Both give up at the first sound that fails,
 * leaving earlier files in place.
 */
#include "generate.h"

#include <cmath>
#include <cstdlib>
#include <fstream>

#include "audio_files.h"
#include "clips.h"
#include "music_render.h"

namespace sfx {

namespace {

// Full scale 1.0 gives 0 dB and 0.1 gives -20; silence gets a floor of -120, as its logarithm is
// minus infinity.
float Db(float linear) { return linear > 0 ? 20 * std::log10(linear) : -120.0f; }

// Slides a 100 ms window along the buffer, keeping a running sum of squares: each new sample is
// added and the one w places back dropped. Interleaved channels widen w, so stereo still spans 100
// ms. A buffer shorter than the window is averaged over its own length.
float LoudestDb(const Buffer& b, int channels) {
    const size_t w = static_cast<size_t>(Samples(0.1f) * channels);
    double sum = 0, best = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        sum += double{b[i]} * b[i];
        if (i >= w) sum -= double{b[i - w]} * b[i - w];
        best = std::max(best, sum);
    }
    return Db(static_cast<float>(std::sqrt(best / static_cast<double>(std::min(w, b.size())))));
}

std::vector<uint8_t> ManifestBytes() {
    const std::string text = ManifestText(ClipRecipes());
    return {text.begin(), text.end()};
}

}  // namespace

bool Generate(const std::filesystem::path& dir, const GenerateOptions& o, std::vector<MadeSound>& made,
              std::string& error) {
    if (o.clips)
        for (const ClipRecipe& r : ClipRecipes()) {
            Buffer b = RenderClip(r);
            MadeSound m{r.name, dir / (std::string(r.name) + ".wav"), r.loop ? "loop" : "one-shot",
                        Seconds(static_cast<int>(b.size())), LoudestDb(b, 1), Db(Peak(b)), r.sounds};
            if (!WriteBytes(m.file, EncodeWav(b, 1, kRate), error)) return false;
            made.push_back(m);
        }
    // Written after the clips, so a failed clip ends the run before the manifest is touched.
    if (o.clips && !WriteBytes(dir / kManifestFile, ManifestBytes(), error)) return false;
    if (o.music)
        for (const Piece& p : ComposeAll()) {
            Buffer b = RenderPiece(p, o.soundFont, error);
            if (b.empty()) return false;
            // The length comes from the score because b holds two samples per frame: 16 bars at
            // 120 bpm are 64 beats, or 32 seconds.
            MadeSound m{p.name, dir / (p.name + ".ogg"), "music", static_cast<float>(p.Seconds()), LoudestDb(b, 2),
                        Db(Peak(b)), p.mood};
            if (!WriteBytes(m.file, EncodeOggVorbis(b, 2, kRate), error)) return false;
            made.push_back(m);
        }
    return true;
}

namespace {

std::string ShellQuoted(const std::string& s) {
    std::string q = "'";
    // Nothing can be escaped inside single quotes, so a quote closes the string, adds an escaped
    // quote and reopens it: it's becomes 'it'\''s'.
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

std::string Fixed(float v, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(v));
    return text;
}

}  // namespace

bool WritePreviewPage(const std::filesystem::path& dir, const std::vector<MadeSound>& made, std::string& error) {
    std::ofstream page(dir / "index.html");
    page << "<!doctype html><meta charset=utf-8><title>Trickline sounds</title>\n"
            "<style>body{font-family:sans-serif;background:#222;color:#eee}td{padding:4px 8px;vertical-align:top}"
            "img{max-width:640px}</style>\n<h1>Trickline sounds</h1>\n<table>\n"
            "<tr><th>clip</th><th>kind</th><th>s</th><th>loud dBFS</th><th>peak dBFS</th><th>sounds like</th>"
            "<th>spectrogram</th></tr>\n";
    for (const MadeSound& m : made) {
        const std::filesystem::path png = dir / (m.name + ".png");
        // Long pieces get a wider picture; every one is mixed to mono first.
        const std::string width = m.kind == "music" ? "1200" : "600";
        const std::string command = "sox " + ShellQuoted(m.file.string()) + " -n remix - spectrogram -x " + width +
                                    " -y 257 -t " + ShellQuoted(m.name) + " -o " + ShellQuoted(png.string());
        if (std::system(command.c_str()) != 0) {
            error = "sox could not draw " + png.string();
            return false;
        }
        // Just the file name, since the page sits in the same folder as the sounds.
        const std::string file = m.file.filename().string();
        page << "<tr><td><b>" << m.name << "</b><br><audio controls src=\"" << file << "\"></audio></td><td>"
             << m.kind << "</td><td>" << Fixed(m.seconds, 2) << "</td><td>" << Fixed(m.loudestDb, 1) << "</td><td>"
             << Fixed(m.peakDb, 1) << "</td><td>" << m.sounds << "</td><td><img src=\"" << m.name
             << ".png\"></td></tr>\n";
    }
    page << "</table>\n";
    if (!page) error = "cannot write " + (dir / "index.html").string();
    return static_cast<bool>(page);
}

}  // namespace sfx
