#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/bound/config_property_ref.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

// Each of these gives its object's image, at start, the variant that a text key names. When none matches it
// warns and takes a random one. A texture is a sprite in this engine, so one kind of image serves all four.

struct ABImageItem {
    std::string variant;
    Sprite sprite;
};

struct ABTextureItem {
    std::string variant;
    Sprite Texture;
};

/// What `ABImage` and `ABImageString` share.
class ABImageBase : public Component {
public:
    std::vector<ABImageItem> Variants;

    /// Shows any one of the variants.
    void Random();

protected:
    void Show(const std::string& key, const std::optional<std::string>& value);
};

class ABImage final : public ABImageBase {
public:
    std::string conf_key;

    void Start() override;
};

class ABImageString final : public ABImageBase {
public:
    StringConfigPropertyRef ConfKey;

    void Start() override;
};

/// What `ABRawImage` and `ABRawImageString` share.
class ABRawImageBase : public Component {
public:
    std::vector<ABTextureItem> Variants;

protected:
    void Show(const std::string& key, const std::optional<std::string>& value);
};

class ABRawImage final : public ABRawImageBase {
public:
    std::string conf_key;

    void Start() override;
};

class ABRawImageString final : public ABRawImageBase {
public:
    StringConfigPropertyRef ConfKey;

    void Start() override;
};
