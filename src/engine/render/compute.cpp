#include "engine/render/compute.h"

#include "engine/core/world.h"

namespace Korvel {

IComputeDevice& ComputeDevice() {
    IComputeDevice* device = World::Find<IComputeDevice>();
    if (!device) throw ComputeError("Compute programs need a graphics device, and there is none.");
    return *device;
}

}  // namespace Korvel
