#pragma once
// What each scene holds when it loads. The scenes are light: the loader scene is empty, the splash and
// the loaders are bare (their screens are menus), and the title shows the caverns' hall with the title
// above it. Everything else a module builds for itself once its scene is there.

namespace brim {

class BundleManager;
class World;

void RegisterSceneBuilders(World& ioWorld, BundleManager& inBundles);

}  // namespace brim
