#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <utility>

#include "foundation/async/async_utils.h"
#include "foundation/diagnostics/report_exception.h"
#include "foundation/storage/storage_utils.h"

/// One value kept in a JSON data file, loaded and saved on the worker thread. Failures are reported to the
/// analytics and leave the object usable. Once the main thread has called `StartLoad`, any thread may use it.
template <class T>
class PersistedObject {
public:
    /// `initialValueGetter` gives the value when there is no readable file, and after `Clear`.
    PersistedObject(std::string name, std::function<T()> initialValueGetter)
        : name_(std::move(name)), initialValueGetter_(std::move(initialValueGetter)) {}

    /// Throws when called a second time.
    void StartLoad() {
        if (loadComplete_.valid()) {
            throw std::logic_error("Load of PersistedObject '" + name_ + "' as already started once");
        }
        const auto load = std::make_shared<std::packaged_task<void()>>(
            [guarded = guarded_, name = name_, initial = initialValueGetter_()] {
                guarded->value = LoadOrReport(name, initial);
            });
        loadComplete_ = load->get_future();
        AsyncUtils::RunOnThreadPool([load] { (*load)(); }, true, StepName(name_, "load")).Forget();
    }

    /// Throws before `StartLoad`, when the wait would never end.
    void WaitForLoadCompleteBlocking() const {
        if (!loadComplete_.valid())
            throw std::logic_error("Load of PersistedObject '" + name_ + "' was never started");
        if (loadComplete_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) return;
        const auto section =
            ProfilingUtils::ProfileSection("PersistedObject." + name_ + ".WaitForLoadComplete");
        loadComplete_.wait();
    }

    /// Takes no lock, so another thread may be changing the value.
    const T& UnsafeReadOnlyValue() const {
        WaitForLoadCompleteBlocking();
        return guarded_->value;
    }

    /// Changes the value under the lock and saves it; a modifier that throws saves nothing.
    void ModifyValue(const std::function<void(T&)>& modifier) {
        WaitForLoadCompleteBlocking();
        ProfileScope waiting = ProfilingUtils::ProfileSection("PersistedObject." + name_ + ".WaitForModify");
        std::unique_lock lock(guarded_->valueLock);
        waiting.Dispose();
        modifier(guarded_->value);
        lock.unlock();
        StartSave();
    }

    /// Every save takes its copy on the main thread, so the last one to be written holds the newest value.
    void StartSave() {
        WaitForLoadCompleteBlocking();
        AsyncUtils::SwitchToMainThread(
            [guarded = guarded_, name = name_] { SaveOrReport(name, guarded->Copy()).Forget(); });
    }

    /// Deletes the file and goes back to the initial value, overruling a load or save still under way.
    void Clear() {
        if (loadComplete_.valid()) WaitForLoadCompleteBlocking();
        StorageUtils::DeleteObjectSync(name_);
        T initial = initialValueGetter_();
        const std::lock_guard lock(guarded_->valueLock);
        guarded_->value = std::move(initial);
    }

private:
    /// Shared with the load and the saves, which may outlive this object.
    struct GuardedValue {
        std::mutex valueLock;
        T value{};

        T Copy() {
            const std::lock_guard lock(valueLock);
            return value;
        }
    };

    static std::string StepName(const std::string& name, const char* step) {
        return "persisted_object." + name + "." + step;
    }

    static T LoadOrReport(const std::string& name, const T& initialValue) {
        try {
            return StorageUtils::LoadObjectSync(name, initialValue);
        } catch (...) {
            ReportException(StepName(name, "load"), std::current_exception());
            StorageUtils::KeepAside(name, StorageUtils::kJsonExtension);
            return initialValue;
        }
    }

    static Task<> SaveOrReport(std::string name, T value) {
        const auto section = ProfilingUtils::ProfileSection(StepName(name, "save"));
        try {
            co_await StorageUtils::SaveObject(std::move(value), name, /*prettify=*/false,
                                              /*useWorkerThread=*/true);
        } catch (...) {
            ReportException(StepName(name, "save"), std::current_exception());
        }
    }

    std::string name_;
    std::function<T()> initialValueGetter_;
    std::shared_ptr<GuardedValue> guarded_ = std::make_shared<GuardedValue>();
    /// Empty until `StartLoad`.
    std::shared_future<void> loadComplete_;
};
