#pragma once
// The framework on a test world with a small content folder written for the test: one form, one
// entity template, one scene, the "UIForm", "Sound" and "Entity" tables and a short sound.
#include <filesystem>
#include <memory>
#include <string>

#include "framework/runtime/EntityLogic.h"
#include "framework/runtime/Framework.h"
#include "framework/runtime/UIFormLogic.h"
#include "tests/support/TestWorld.h"

namespace runtime_test {

class CountingForm : public framework::UIFormLogic {
public:
    int inits = 0, opens = 0, closes = 0;
    void OnInit(framework::UserData& d) override {
        UIFormLogic::OnInit(d);
        ++inits;
    }
    void OnOpen(framework::UserData& d) override {
        UIFormLogic::OnOpen(d);
        ++opens;
    }
    void OnClose(bool s, framework::UserData& d) override {
        UIFormLogic::OnClose(s, d);
        ++closes;
    }
};

class Crate : public framework::EntityLogic {
public:
    int shows = 0;
    void OnShow(framework::UserData& d) override {
        EntityLogic::OnShow(d);
        ++shows;
    }
};

class RuntimeFixture {
public:
    RuntimeFixture();
    ~RuntimeFixture();
    testing_support::TestWorld world;
    std::filesystem::path root;
    std::unique_ptr<framework::Framework> fw;
    // Loads the fixture's tables into the data-table component.
    void LoadTables();
};

}  // namespace runtime_test
