#pragma once
// AdHost: keeps the advertising service of the phone builds running. It owns the stand-in network and the
// service, puts the service in GameServices for the screens that ask for adverts, joins the service to the
// gateway's load screen, the sound, the save data and analytics, hands the asking hooks of the results
// menu, the recruiter and the trip's view their adverts, shows the stand-in's placards and banner, and ticks
// both on the real clock every frame. Main adds it once the menu system stands, and only where adverts are
// shown.

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace brim {

class AdService;
class StandInAdNetwork;
class UIMenuAdBanner;

class AdHost : public Component {
public:
    AdHost();
    ~AdHost() override;

    StandInAdNetwork& Network() { return *network; }
    AdService& Service() { return *service; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::unique_ptr<StandInAdNetwork> network;
    std::unique_ptr<AdService> service;
    Handle<UIMenuAdBanner> banner;
};

}  // namespace brim
