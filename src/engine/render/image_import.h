#pragma once

#include <memory>
#include <string>

namespace Korvel {

class Object;

// These make a `Texture` from the first few bytes of a file, and leave its pixels for the host to decode.

std::shared_ptr<Object> ImportPng(const std::string& file);
/// The root element gives the size in pixels, and may add `data-border`, `data-pivot`, `data-pixels-per-unit` and
/// `data-wrap`.
std::shared_ptr<Object> ImportSvg(const std::string& file);

}  // namespace Korvel
