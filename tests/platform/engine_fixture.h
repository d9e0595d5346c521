#pragma once
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "support/isolated_test.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace rw::test {

// A fresh headless engine with an empty scene for every test.
class EngineTest : public IsolatedTest {
protected:
    void SetUp() override { h = std::make_unique<Harness>(EmptyScene()); }
    // Objects go before the journal they write into.
    void TearDown() override { Scene::Current().ClearAll(); }
    Scene& scene() { return Scene::Current(); }
    GameObject* Make(const std::string& name, GameObject* parent = nullptr) {
        return scene().Create(name, parent);
    }
    std::unique_ptr<Harness> h;
    std::vector<std::string> j; // the journal Recorders write into
};

// Writes each hook it receives into a shared journal.
class Recorder : public Component {
public:
    explicit Recorder(std::vector<std::string>* log, std::string tag = "")
        : log_(log), tag_(std::move(tag)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        if (logFrames) Note("Update");
    }
    void FixedUpdate() override {
        ++fixedCount;
        if (logFrames) Note("FixedUpdate");
    }
    void LateUpdate() override {
        if (logFrames) Note("LateUpdate");
    }
    void OnDestroy() override { Note("OnDestroy"); }
    void Note(const std::string& what) {
        if (log_) log_->push_back(tag_.empty() ? what : tag_ + ":" + what);
    }
    bool logFrames = false;
    int fixedCount = 0;

private:
    std::vector<std::string>* log_;
    std::string tag_;
};

} // namespace rw::test
