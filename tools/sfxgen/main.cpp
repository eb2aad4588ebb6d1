// sfxgen: synthesises every sound clip and renders the music at build time.
//   sfxgen --out DIR            the game's clips (WAV) and music (Ogg Vorbis)
//   sfxgen --preview DIR        the same, with a spectrogram of each and a
//                               review page, DIR/index.html
#include <CLI/CLI.hpp>

#include <iostream>

#include "generate.h"
#include "music_render.h"

int main(int argc, char** argv) {
    CLI::App app{"Synthesises Trickline's sound clips and music"};
    std::string out, preview;
    sfx::GenerateOptions options;
    options.soundFont = sfx::kDefaultSoundFont;
    bool clipsOnly = false, musicOnly = false;
    app.add_option("--out", out, "folder for the game's sounds");
    app.add_option("--preview", preview, "folder for the review page");
    app.add_option("--soundfont", options.soundFont, "General MIDI SoundFont for the music");
    app.add_flag("--clips-only", clipsOnly, "make the clips, not the music");
    app.add_flag("--music-only", musicOnly, "make the music, not the clips");
    CLI11_PARSE(app, argc, argv);
    if (out.empty() == preview.empty()) {
        std::cerr << "sfxgen: give one of --out DIR or --preview DIR\n";
        return 2;
    }
    options.clips = !musicOnly;
    options.music = !clipsOnly;
    const std::string dir = out.empty() ? preview : out;
    std::vector<sfx::MadeSound> made;
    std::string error;
    if (!sfx::Generate(dir, options, made, error) || (!preview.empty() && !sfx::WritePreviewPage(dir, made, error))) {
        std::cerr << "sfxgen: " << error << "\n";
        return 1;
    }
    if (!preview.empty()) std::cout << "sfxgen: review page " << dir << "/index.html\n";
    return 0;
}
