// The developers' ears: renders every sound and piece of music through the game's own synthesiser, and the
// factory's sounds through its own mixer and sounds manager, and prints how they measure. Writes a spectrogram
// of every clip to the folder it is given.
//
//     soundcheck FOLDER [ASSETS]
#include <cstdio>
#include <filesystem>
#include <map>

#include "art/sound/audio_catalogue.h"
#include "art/sound/mix_recorder.h"
#include "art/sound/sound_measures.h"
#include "art/sound/synthesised_clip.h"
#include "core/sound/background_music_manager.h"
#include "core/sound/sounds_manager.h"
#include "data/balances/balances_loader.h"
#include "data/balances/formula_evaluator.h"
#include "data/proxies/pending_services.h"
#include "engine/engine.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "factory/movement/vehicle_controller.h"
#include "platform/png/png_file.h"

namespace {

bool IsMusic(AudioKey key) {
    return key == AudioKey::MainMenuMusic1 || key == AudioKey::MainMenuMusic2 || key == AudioKey::GameSceneMusic;
}

bool IsFactory(AudioKey key) {
    return key == AudioKey::ConveyorOut || key == AudioKey::BoxIn || key == AudioKey::BoxOut;
}

/// Every clip of the catalogue by its key's name, the trucks' engine loop among them.
struct Clip {
    std::string name;
    Wave wave;
    bool loops = false;
    bool music = false;
    bool factory = false;
};

/// As `BackgroundMusicManager` plays it.
constexpr double MusicVolume = 0.5;

void SavePicture(const Image& image, const std::filesystem::path& path) {
    std::string error;
    if (!SavePng(image, path.string(), error)) std::fprintf(stderr, "%s\n", error.c_str());
}

Wave Made(ClipMaker& maker) {
    while (!maker.Advance()) {
    }
    return WaveOf(*maker.Clip());
}

std::vector<Clip> MakeEveryClip() {
    std::map<AudioKey, Wave> waves;
    AudioAssets assets = MakeAudioAssets();
    for (auto& entry : assets.audioByKey) waves[entry.key] = Made(*entry.value);
    std::vector<Clip> clips;
    clips.reserve(waves.size() + 1);
    for (auto& [key, wave] : waves) {
        clips.push_back({std::string(ToString(key)), std::move(wave), IsMusic(key), IsMusic(key), IsFactory(key)});
    }
    clips.push_back({"EngineLoop", Made(*assets.engineLoop), true, false, true});
    return clips;
}

void PrintClips(const std::vector<Clip>& clips, const std::filesystem::path& folder) {
    std::printf("%-26s %6s %6s %6s %4s %6s %6s %6s %8s %5s %11s %11s %11s\n", "clip", "length", "peak", "TP", "clip",
                "rms", "LUFS-I", "LUFS-M", "dc", "5k+%", "start j/hf", "end j/hf", "seam j/hf");
    for (const auto& [name, wave, loops, music, factory] : clips) {
        ClipFigures f = FiguresOf(wave, loops);
        // A loop has no start or end that is heard, only its seam.
        auto step = [](bool shown, const EdgeStep& edge) {
            return shown ? fmt::format("{:5.2f}/{:<5.2f}", edge.jump, edge.highs) : std::string("-");
        };
        Spectrum spectrum = SpectrumOf(wave);
        double highs = 0;
        for (int band = 0; band < SpectrumBands; ++band) {
            if (BandCentreHz(band) >= 5000) highs += spectrum[band];
        }
        std::printf("%-26s %5.2fs %6.1f %6.1f %4d %6.1f %6.1f %6.1f %8.5f %5.1f %11s %11s %11s\n", name.c_str(),
                    f.seconds, f.peak, f.truePeak, f.clipped, f.rms, f.loudness.integrated, f.loudness.loudestBlock,
                    f.dc, 100 * highs, step(!loops, f.start).c_str(), step(!loops, f.end).c_str(),
                    step(loops, f.seam).c_str());
        SavePicture(SpectrogramOf(wave, music ? 1600 : 800), folder / fmt::format("{}.png", name));
        if (loops) {
            // The two seconds either side of the seam, as the loop plays them: a click or a gap shows as a line.
            std::size_t side = std::min<std::size_t>(SamplesIn(2), wave.size());  // a short loop shows whole
            Wave seamWave(wave.end() - static_cast<long>(side), wave.end());
            seamWave.insert(seamWave.end(), wave.begin(), wave.begin() + static_cast<long>(side));
            SavePicture(SpectrogramOf(seamWave, 800), folder / fmt::format("{}-seam.png", name));
        }
    }
    std::printf("\nmusic at the volume it plays (%.1f), under the typical sound's loudest 400 ms: ", MusicVolume);
    std::vector<double> sounds;
    for (const Clip& clip : clips) {
        if (!clip.music && !clip.factory) sounds.push_back(LoudnessOf(clip.wave).loudestBlock);
    }
    std::nth_element(sounds.begin(), sounds.begin() + sounds.size() / 2, sounds.end());
    for (const Clip& clip : clips) {
        if (clip.music) {
            std::printf("%s %.1f LU  ", clip.name.c_str(),
                        sounds[sounds.size() / 2] - LoudnessOf(clip.wave).integrated - DecibelsOf(MusicVolume));
        }
    }
    std::printf("\n");
}

void PrintLikeness(const std::vector<Clip>& clips) {
    struct Sound {
        std::string name;
        Spectrum spectrum;
        std::vector<double> envelope;
    };
    std::vector<Sound> sounds;
    for (const Clip& clip : clips) {
        if (!clip.music) sounds.push_back({clip.name, SpectrumOf(clip.wave), EnvelopeOf(clip.wave)});
    }
    struct Pair {
        std::string names;
        Likeness likeness;
    };
    std::vector<Pair> pairs;
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        for (std::size_t j = i + 1; j < sounds.size(); ++j) {
            pairs.push_back(
                {fmt::format("{} ~ {}", sounds[i].name, sounds[j].name),
                 LikenessOf(sounds[i].spectrum, sounds[i].envelope, sounds[j].spectrum, sounds[j].envelope)});
        }
    }
    std::sort(pairs.begin(), pairs.end(),
              [](const Pair& a, const Pair& b) { return a.likeness.Overall() > b.likeness.Overall(); });
    std::printf("\nlikeness of every pair of sounds, most alike first (spectrum x envelope = overall)\n");
    for (const auto& pair : pairs) {
        std::printf("  %-50s %.2f x %.2f = %.2f\n", pair.names.c_str(), pair.likeness.spectrum, pair.likeness.envelope,
                    pair.likeness.Overall());
    }
}

/// What a factory plays, and how often: each sound with its period and the delay of its first play.
struct Play {
    AudioKey key;
    double period;
    double first;
    float volume = 1;
};

/// The shortest that any work takes, whatever effects speed it up: the designer data keeps to it.
constexpr double ShortestWork = 0.25;

/// A delivery truck's round as its engine is heard from the opening view: it stands at the dock while it is
/// loaded, pulls away down the street out of the view, is away a moment and drives back, reversing the last
/// metres into its bay. The drive takes the 24.7 s that the trucks measure (docs/balance.md).
struct TruckRound {
    double atDock;  // seconds
    double start;   // into the mix, so that the trucks of a factory are not in step

    static constexpr double DriveOut = 12, Away = 0.7, DriveBack = 12, Reverse = 3;
    static constexpr double TopKmh = 45;
    static constexpr float DockDistance = 8;  // metres from the middle of the opening view
    static constexpr float OpeningView = 30;  // the opening view's half height, metres

    struct Moment {
        int kmh;
        bool throttling;
        float distance;
    };
    Moment At(double time) const {
        const double round = atDock + DriveOut + Away + DriveBack;
        double t = std::fmod(std::max(0.0, time - start), round);
        auto metres = [](double seconds) {  // driven from standing: up to speed over 4 s, then on at it
            const double top = TopKmh / 3.6;
            return seconds < 4 ? top * seconds * seconds / 8 : top * (seconds - 2);
        };
        if (t < atDock) return {0, false, DockDistance};
        t -= atDock;
        if (t < DriveOut) {
            return {static_cast<int>(std::min(TopKmh, TopKmh * t / 4)), true,
                    DockDistance + static_cast<float>(metres(t))};
        }
        t -= DriveOut;
        if (t < Away) return {static_cast<int>(TopKmh), true, 1000};
        t -= Away;
        const double left = DriveBack - t;
        if (left < Reverse) return {8, true, DockDistance + static_cast<float>(left)};
        return {static_cast<int>(TopKmh), true, DockDistance + static_cast<float>(metres(left))};
    }
};

struct Factory {
    std::vector<Play> plays;
    std::vector<TruckRound> trucks;
};

/// The factory's sounds at the rates its designer data gives at `level`, with `conveyors` conveyors,
/// `loaders` loaders and `trucks` trucks; with `fastest`, every work takes `ShortestWork`, as under the strongest
/// effects. Each loader is taken to go straight from collecting to unloading, never driving: the most a factory
/// can play, so that the figure bounds what a player hears.
Factory FactoryPlays(const GameBalances& balances, int level, int conveyors, int loaders, int trucks, bool fastest) {
    const auto& location = balances.GetLevelBalances(GameLevelId::Level1);
    auto time = [fastest](double seconds) { return fastest ? ShortestWork : seconds; };
    Factory factory;
    std::vector<Play>& plays = factory.plays;
    for (int i = 0; i < conveyors; ++i) {
        double work = time(location.conveyorsBalances.conveyorsBalances.at(i).GetProductCreationSpeed(level));
        plays.push_back({AudioKey::ConveyorOut, work, 0.37 * i + work});
    }
    for (int i = 0; i < loaders; ++i) {
        // A collection lands four boxes on the forks, 0.2 s after each quarter of it; an unload swings four
        // into the truck over its load time.
        double collect = time(location.loadersBalances.loaderBalances.at(i).GetResourcesCollectSpeed(level));
        double unload = time(location.trucksBalances.truckBalance.at(i).GetLoadSpeed(level));
        double cycle = collect + unload;
        for (int box = 1; box <= 4; ++box) {
            plays.push_back({AudioKey::BoxIn, cycle, 1.1 * i + collect * 0.25 * box + 0.2});
            plays.push_back({AudioKey::BoxOut, cycle, 1.1 * i + collect + (unload - 0.1) / 4 * box});
        }
    }
    for (int i = 0; i < trucks; ++i) {
        // A truck waits at the dock for a load, its loader's four swings, and a moment to part.
        double load = time(location.trucksBalances.truckBalance.at(i).GetLoadSpeed(level));
        factory.trucks.push_back({load + 2, 7.3 * i});
    }
    return factory;
}

class MemoryStore final : public KeyValueStore {
public:
    float GetFloat(std::string_view, float fallback) const override { return fallback; }
    int GetInt(std::string_view, int fallback) const override { return fallback; }
    void SetFloat(std::string_view, float) override {}
    void SetInt(std::string_view, int) override {}
    void Save() override {}
};

/// `seconds` of the game's mix: the background music as the game starts it, at full volume settings, the
/// plays through the sounds manager as the factory makes them, and each truck's engine as its controller sets it.
Wave MixOf(const Factory& factory, double seconds, bool music = true) {
    MixRecorder recorder;  // outlives the engine, as a device must
    MemoryStore store;
    Engine engine({.seed = 7, .virtualClockStart = 1'700'000'000, .log = Log::Printer(false), .audio = &recorder});
    auto& manager = engine.Root().AddChild("Sounds").Add<SoundsManager>();
    manager.Construct(MakeAudioAssets(), store);
    engine.Step();
    if (music) BackgroundMusicManager().Activate();
    // Every clip is made before the mix starts, so that the music is there from its first second.
    for (AudioKey key : EnumValues<AudioKey>()) (void)SoundsManager::GetClip(key);
    engine.Step();
    for (AudioKey key : EnumValues<AudioKey>()) {
        if (manager.MusicSource() && manager.MusicSource()->Clip() == SoundsManager::GetClip(key))
            std::printf("  music: %s\n", std::string(ToString(key)).c_str());
    }
    double start = Time::Unscaled();
    std::vector<Subscription> timers;
    timers.reserve(factory.plays.size());
    for (const auto& play : factory.plays) {
        timers.push_back(Time::EveryUnscaled(
            play.period, [play] { PlayGameSound(play.key, play.volume); }, play.first));
    }
    struct TruckEngine {
        const TruckRound* round;
        std::unique_ptr<AudioSource> source;
        VehicleController::EngineNote note;
    };
    std::vector<TruckEngine> engines;
    for (const TruckRound& round : factory.trucks) {
        engines.push_back({&round, std::make_unique<AudioSource>(AudioGroup::Sounds), {}});
        AudioSource& source = *engines.back().source;
        source.SetClip(SoundsManager::EngineLoop());
        source.SetLoop(true);
        source.SetVolume(0);
        source.Play();
    }
    while (Time::Unscaled() - start < seconds) {
        engine.Step();
        for (auto& [round, source, note] : engines) {
            const TruckRound::Moment now = round->At(Time::Unscaled() - start);
            note = VehicleController::NextNote(note, now.kmh, now.throttling, 1 / 60.0);
            source->SetPitch(note.pitch);
            source->SetVolume(note.volume * VehicleController::Heard(now.distance, TruckRound::OpeningView, now.kmh));
        }
    }
    Wave heard = recorder.Heard();
    std::printf("  most voices at once: %d\n", recorder.MostVoices());
    heard.erase(heard.begin(), heard.begin() + SamplesIn(start));
    return heard;
}

void PrintMix(const GameBalances& balances) {
    std::printf("\nthe mix over a minute: music as the game starts it, factory sounds through the sounds manager\n");
    auto report = [](const char* name, const Wave& mix) {
        ClipFigures f = FiguresOf(mix, false);
        std::printf(
            "  %-14s peak %5.1f dBFS, %5.1f dBTP, %d clipped, rms %5.1f dBFS, %5.1f LUFS, loudest 400 ms %5.1f "
            "LUFS\n",
            name, f.peak, f.truePeak, f.clipped, f.rms, f.loudness.integrated, f.loudness.loudestBlock);
        return f.loudness.integrated;
    };
    double newFactory = report("new factory", MixOf(FactoryPlays(balances, 1, 1, 1, 1, false), 60));
    auto compare = [newFactory](double loudness) {
        std::printf("  %-14s %+.1f LU over the new factory: %.2f times its level\n", "", loudness - newFactory,
                    std::pow(10.0, (loudness - newFactory) / 20));
    };
    constexpr int MaxLevel = FormulaEvaluator::MaxLevel;
    compare(report("maxed factory", MixOf(FactoryPlays(balances, MaxLevel, 5, 2, 3, false), 60)));
    compare(report("fastest works", MixOf(FactoryPlays(balances, MaxLevel, 5, 2, 3, true), 60)));

    // The trucks' engines alone, without the music: one truck on its rounds, and three.
    auto engines = [&](int level, int trucks) {
        Factory factory = FactoryPlays(balances, level, 0, 0, trucks, false);
        return MixOf(factory, 60, false);
    };
    const double oneTruck = report("one truck", engines(1, 1));
    const double threeTrucks = report("three trucks", engines(MaxLevel, 3));
    std::printf("  %-14s %+.1f LU over the one\n", "", threeTrucks - oneTruck);

    // The busiest moment of the interface, over the maxed factory: a reward claimed, ten coins and five stars
    // landing in quick runs, as the flying items play them.
    auto burst = FactoryPlays(balances, MaxLevel, 5, 2, 3, true);
    constexpr double Once = 1000;  // a period that never comes round in the mix
    burst.plays.push_back({AudioKey::TaskCompletedClaimReward, Once, 1});
    burst.plays.push_back({AudioKey::StarFly, Once, 1.1});
    for (int coin = 0; coin < 10; ++coin) burst.plays.push_back({AudioKey::Cash, Once, 1.5 + 0.06 * coin, 0.7f});
    for (int star = 0; star < 5; ++star) burst.plays.push_back({AudioKey::Milestone, Once, 1.6 + 0.1 * star, 0.7f});
    report("reward burst", MixOf(burst, 6));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: soundcheck FOLDER [ASSETS]\n");
        return 2;
    }
    std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    std::filesystem::path assets = argc == 3 ? argv[2] : "assets";
    auto waves = MakeEveryClip();
    PrintClips(waves, folder);
    PrintLikeness(waves);
    PrintMix(BalancesLoader::Load(assets / "balances"));
    return 0;
}
