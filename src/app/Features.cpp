/*
 * Holds the one table of the app's features and registers them in two passes. The first pass fills
 * the catalogs and the second registers the packs, so a pack may rely on the entries of any
 * feature, even one listed after its own. RegisterCatalogs can also be called alone when only the
 * names are needed and there is no world.
 */
#include "app/Features.h"

#include "content/audio/AudioPack.h"
#include "content/choosecharacter/ChooseCharacterPack.h"
#include "content/choosegame/ChooseGamePack.h"
#include "content/dev/DevPack.h"
#include "content/game01/Game01Pack.h"
#include "content/game02/Game02Pack.h"
#include "content/game03/Game03Pack.h"
#include "content/game04/Game04Pack.h"
#include "content/game05/Game05Pack.h"
#include "content/game06/Game06Pack.h"
#include "content/loading/LoadingPack.h"
#include "content/main/MainPack.h"
#include "content/option/OptionPack.h"
#include "content/public/PublicPack.h"
#include "content/teach/TeachPack.h"
#include "game/minigames/dart/RegisterDart.h"
#include "game/minigames/disc/RegisterDisc.h"
#include "game/minigames/horse/RegisterHorse.h"
#include "game/minigames/lamp/RegisterLamp.h"
#include "game/minigames/lottery/RegisterLottery.h"
#include "game/minigames/reels/RegisterReels.h"
#include "pages/choosecharacter/RegisterChooseCharacterPage.h"
#include "pages/choosegame/RegisterChooseGamePage.h"
#include "pages/loading/RegisterLoadingPage.h"
#include "pages/main/RegisterMainPage.h"
#include "pages/option/RegisterOptionPage.h"
#include "pages/teach/RegisterTeachPage.h"

namespace app {

namespace {

// One line per feature: its catalog entries (page or game folder), then its pack (content
// folder). Either may be absent.
struct Feature {
  // Plain function pointers, null where the feature lacks that part. They let the table be a
  // compile-time constant.
  void (*catalog)();
  void (*pack)(engine::World&, engine::Assets&);
};

// Both passes walk the rows from top to bottom, so the order here is the order of registration. A
// new page or game needs one row, and a feature left out of the table is not registered by either
// pass.
constexpr Feature kFeatures[] = {
    {nullptr, content::RegisterPublicPack},
    {nullptr, content::RegisterAudioPack},
    {pages::RegisterMainPage, content::RegisterMainPack},
    {pages::RegisterLoadingPage, content::RegisterLoadingPack},
    {pages::RegisterTeachPage, content::RegisterTeachPack},
    {pages::RegisterChooseCharacterPage, content::RegisterChooseCharacterPack},
    {pages::RegisterChooseGamePage, content::RegisterChooseGamePack},
    {pages::RegisterOptionPage, content::RegisterOptionPack},
    {minigames::RegisterDart, content::RegisterGame01Pack},
    {minigames::RegisterLottery, content::RegisterGame02Pack},
    {minigames::RegisterLamp, content::RegisterGame03Pack},
    {minigames::RegisterReels, content::RegisterGame04Pack},
    {minigames::RegisterDisc, content::RegisterGame05Pack},
    {minigames::RegisterHorse, content::RegisterGame06Pack},
    {nullptr, content::RegisterDevScenes},
};

}  // namespace

void RegisterCatalogs() {
  for (const Feature& f : kFeatures)
    if (f.catalog) f.catalog();
}

// Expects RegisterCatalogs to have run. Rows without a pack are skipped.
void RegisterContent(engine::World& world, engine::Assets& assets) {
  for (const Feature& f : kFeatures)
    if (f.pack) f.pack(world, assets);
}

void RegisterFeatures(engine::World& world, engine::Assets& assets) {
  // Must stay first, since the packs read the catalogs it fills.
  RegisterCatalogs();
  RegisterContent(world, assets);
}

}  // namespace app
