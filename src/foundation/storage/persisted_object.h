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
/// analytics and leave the object usable. Main thread only.
template <class T>
class PersistedObject {
public:
    /// `initialValueGetter` gives the value when there is no readable file, and after `Clear`.
    PersistedObject(std::string name, std::function<T()> initialValueGetter)
        : name_(std::move(name)), initialValueGetter_(std::move(initialValueGetter)) {}

    /// Throws when called a second time.
    void StartLoad() {
        if (std::exchange(loadStarted_, true)) {
            throw std::logic_error("Load of PersistedObject '" + name_ + "' as already started once");
        }
        const auto load = std::make_shared<std::packaged_task<T()>>(
            std::bind_front(LoadOrReport, name_, initialValueGetter_()));
        pendingLoad_ = load->get_future();
        AsyncUtils::RunOnThreadPool([load] { (*load)(); }, true, StepName(name_, "load")).Forget();
    }

    /// Throws before `StartLoad`, when the wait would never end.
    void WaitForLoadCompleteBlocking() {
        if (!loadStarted_)
            throw std::logic_error("Load of PersistedObject '" + name_ + "' was never started");
        if (!pendingLoad_.valid()) return;
        const bool mustWait = pendingLoad_.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
        const auto section =
            ProfilingUtils::ProfileSection("PersistedObject." + name_ + ".WaitForLoadComplete", mustWait);
        value_ = pendingLoad_.get();
    }

    const T& UnsafeReadOnlyValue() {
        WaitForLoadCompleteBlocking();
        return value_;
    }

    /// Changes the value and saves it; a modifier that throws saves nothing.
    void ModifyValue(const std::function<void(T&)>& modifier) {
        WaitForLoadCompleteBlocking();
        modifier(value_);
        StartSave();
    }

    /// The worker gets a copy, so a later change cannot tear it.
    void StartSave() { SaveOrReport(name_, UnsafeReadOnlyValue()).Forget(); }

    /// Deletes the file and goes back to the initial value, overruling a load or save still under way.
    void Clear() {
        pendingLoad_ = {};
        StorageUtils::DeleteObjectSync(name_);
        value_ = initialValueGetter_();
    }

private:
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
    T value_{};
    bool loadStarted_ = false;
    std::future<T> pendingLoad_;
};
