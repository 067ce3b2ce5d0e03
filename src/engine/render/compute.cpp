/*
 * Loads the source of compute programs and finds the device that can run them. Importing takes the
 * file's bytes as they are and compiles nothing, so a mistake in a program doesn't show until a
 * device creates it.
 */
#include "engine/render/compute.h"

#include <fstream>
#include <iterator>

#include "engine/core/fields/fields.h"
#include "engine/core/world.h"

namespace Korvel {

void ComputeShader::Describe(Fields<ComputeShader>& fields) {
    fields.Add("source", &ComputeShader::source);
}

std::shared_ptr<Object> ComputeShader::Import(const std::string& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error("cannot be read");
    auto shader = std::make_shared<ComputeShader>();
    shader->source.assign(std::istreambuf_iterator<char>(stream), {});
    return shader;
}

IComputeDevice& ComputeDevice() {
    IComputeDevice* device = World::Find<IComputeDevice>();
    if (!device) throw ComputeError("Compute programs need a graphics device, and there is none.");
    return *device;
}

}  // namespace Korvel
