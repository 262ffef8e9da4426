#include "autoplay.h"

#include "app/game_driver.h"
#include "locations/common/location_data.h"

std::string Autoplay(GameDriver& game, double seconds, std::FILE*) {
    // scratch calibration: levels from the environment
    auto& data = game.GetApp().Project().Location();
    auto lv = [](const char* name, int fallback) {
        const char* v = std::getenv(name);
        return v ? std::atoi(v) : fallback;
    };
    auto& c = data.conveyors.GetObjectDataProxy(GameLevelId::Level1, ConveyorId::Conveyor1);
    auto& l = data.loaders.GetObjectDataProxy(GameLevelId::Level1, LoaderId::Loader1);
    auto& t = data.trucks.GetObjectDataProxy(GameLevelId::Level1, TruckId::Truck1);
    c.UpgradeLevel(lv("C", 1));
    l.UpgradeLevel(lv("L", 1));
    t.UpgradeLevel(lv("T", 1));
    c.PurchaseManager();
    l.PurchaseManager();
    t.PurchaseManager();
    game.Wait(60);
    const double before = data.wallet.DollarsBalance().Value().ToDouble();
    game.Wait(seconds);
    const double after = data.wallet.DollarsBalance().Value().ToDouble();
    std::printf("storage %.1f\n", c.ProductsInStorage().Value().ToDouble());
    std::printf("C %d L %d T %d: %.2f $/s  conveyor %.2f  loader cap %.1f collect %.2f  truck cap %.1f load %.2f\n",
                c.Level().Value(), l.Level().Value(), t.Level().Value(), (after - before) / seconds,
                c.ItemBasePrice().Value().ToDouble() / c.GenerationSpeed().Value(), l.Capacity().Value().ToDouble(),
                l.ResourcesCollectSpeed().Value(), t.Capacity().Value().ToDouble(), t.ResourcesCollectSpeed().Value());
    return {};
}
