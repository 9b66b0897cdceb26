/*
 * Stores a material's named properties in a small list searched by name, and compares materials by
 * what they draw. Every typed setter goes through Set, which keeps names unique; the typed getters
 * go through Find and then check the kind held.
 */
#include "engine/render/material.h"

#include <algorithm>

namespace engine {

// Overwriting may change the kind: after SetInt on a name that held a float, GetFloat gives none.
// The revision goes up even when the value is the same.
void Material::Set(std::string_view name, Value value) {
    ++_revision;
    for (Property& property : _properties) {
        if (property.name == name) {
            property.value = value;
            return;
        }
    }
    _properties.push_back({std::string(name), value});
}

// The pointer leads into the property list, so adding a property may invalidate it.
const Material::Value* Material::Find(std::string_view name) const {
    const auto found = std::find_if(_properties.begin(), _properties.end(),
                                    [&](const Property& p) { return p.name == name; });
    return found == _properties.end() ? nullptr : &found->value;
}

bool Material::DrawsLike(const Material& other) const {
    if (_shader != other._shader || _renderQueue != other._renderQueue ||
        _mainTexture != other._mainTexture || _properties.size() != other._properties.size()) {
        return false;
    }
    // Names are unique within a material, so equal sizes and every one found equal is equality.
    return std::all_of(_properties.begin(), _properties.end(), [&](const Property& property) {
        // Variants of different kinds are unequal, so a float 1 doesn't match an int 1.
        const Value* value = other.Find(property.name);
        return value != nullptr && *value == property.value;
    });
}

std::optional<float> Material::GetFloat(std::string_view name) const {
    const Value* value = Find(name);
    if (value == nullptr || !std::holds_alternative<float>(*value)) return std::nullopt;
    return std::get<float>(*value);
}

std::optional<int> Material::GetInt(std::string_view name) const {
    const Value* value = Find(name);
    if (value == nullptr || !std::holds_alternative<int>(*value)) return std::nullopt;
    return std::get<int>(*value);
}

std::optional<Color> Material::GetColor(std::string_view name) const {
    const Value* value = Find(name);
    if (value == nullptr || !std::holds_alternative<Color>(*value)) return std::nullopt;
    return std::get<Color>(*value);
}

}  // namespace engine
