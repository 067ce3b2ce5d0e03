#pragma once

#include <string>
#include <typeinfo>

// Hints about stored fields, for authoring tools to read. None of them changes what the game does.

namespace Korvel {

/// A reference to a component on the same object.
struct OwnComponentAttribute {
    explicit OwnComponentAttribute(bool findAutomatically) : findAutomatically(findAutomatically) {}
    OwnComponentAttribute(const std::type_info& type, bool findAutomatically)
        : type(&type), findAutomatically(findAutomatically) {}

    const std::type_info* type = nullptr;
    bool findAutomatically;
};

/// A reference whose target must implement an interface.
struct InterfaceConstraintAttribute {
    const std::type_info& interfaceType;
    std::string referenceField;  ///< For a record that wraps the reference, the name of the field that holds it.
};

/// A reference chosen from a labelled picker.
struct LabelPickerAttribute {
    std::string label;
    bool allowSceneObjects;
    const std::type_info& type;
};

/// An integer that is the number of one physics layer.
struct LayerAttribute {};

/// An integer that is a mask of layers.
struct LayerMaskAttribute {};

/// A field that is shown but can't be edited.
struct DisabledAttribute {};

/// An integer that is a team's index.
struct TeamAttribute {};

}  // namespace Korvel
