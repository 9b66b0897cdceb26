#pragma once

namespace app {

// Makes the run's persistent ad control, with the unit ids from the packaged ad settings and the
// stand-in services (there is no ad network on this platform). Call once per run.
void StartAds();

}  // namespace app
