#pragma once

namespace app {

// Makes the run's persistent ad control, with the unit ids from the packaged ad settings and the
// stand-in services (there is no ad network on this platform), whose ads are drawn on screen.
// Call once per run.
void StartAds();

// Whether the stand-in consent form may come up; off (the default) for runs nobody watches or
// answers: headless and scripted runs, and tests.
void SetAdsConsentPrompt(bool ask);

}  // namespace app
