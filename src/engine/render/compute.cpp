#include "engine/render/compute.h"

#include "engine/core/fields/fields.h"
#include "engine/core/world.h"

namespace Korvel {

void ComputeShader::Describe(Fields<ComputeShader>& fields) {
    fields.Add("source", &ComputeShader::source);
}

IComputeDevice& ComputeDevice() {
    IComputeDevice* device = World::Find<IComputeDevice>();
    if (!device) throw ComputeError("Compute programs need a graphics device, and there is none.");
    return *device;
}

}  // namespace Korvel
