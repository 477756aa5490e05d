#pragma once

#include <functional>
#include <utility>

/// Runs an undo function at every `Dispose`, or at the end of the scope when nobody disposed it.
class [[nodiscard]] UndoableAction {
public:
    explicit UndoableAction(std::function<void()> undoAction) : undoAction_(std::move(undoAction)) {}
    UndoableAction(UndoableAction&& other) noexcept
        : undoAction_(std::exchange(other.undoAction_, nullptr)), disposed_(other.disposed_) {}
    ~UndoableAction() {
        if (!disposed_) Dispose();
    }

    void Dispose() {
        disposed_ = true;
        if (undoAction_) undoAction_();
    }

private:
    std::function<void()> undoAction_;
    bool disposed_ = false;
};
