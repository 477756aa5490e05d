#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

/// Base of the components that switch something at start by one bool key, or by several together.
class ABAllKeys : public Component {
public:
    std::string conf_key;
    /// Used while `conf_key` is empty; all of them have to be true.
    std::vector<std::string> conf_keys;

protected:
    bool ReadKeys() const;
};

/// Enables its object's canvas.
class ABCanvasEnable final : public ABAllKeys {
public:
    void Start() override;
};

/// Keeps its object active.
class ABButtonEnable final : public ABAllKeys {
public:
    void Start() override;
};

/// Base of the components that switch something at start by one bool key, or by its opposite.
class ABOneKey : public Component {
public:
    std::string conf_key;
    bool NotValue = false;

protected:
    bool ReadKey() const;
};

/// Enables its object's renderer.
class ABRendererEnabled final : public ABOneKey {
public:
    void Start() override;
};

/// Enables its object's label.
class ABLabelEnabled final : public ABOneKey {
public:
    void Start() override;
};
