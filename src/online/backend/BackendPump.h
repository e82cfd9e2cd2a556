#pragma once
// BackendPump: moves the gateway's requests on once a step, on the object that lives for the whole run.

#include "engine/scene/Component.h"
#include "online/backend/Backend.h"

namespace brim {

class BackendPump : public Component {
public:
    explicit BackendPump(Backend& inBackend) : backend(&inBackend) {}
    void Retarget(Backend& inBackend) { backend = &inBackend; }

protected:
    void Update() override { backend->Poll(); }

private:
    Backend* backend;
};

}  // namespace brim
