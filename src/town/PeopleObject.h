#pragma once
#include "platform/Component.h"

namespace rw {

class Animator;
class HomeSceneManager;

// A townsperson on the street: shows its look and offers a talk when the hero is near.
class PeopleObject : public Component {
public:
    int peopleValue = 1; // look: the animator plays "People" + peopleValue
    int talkNo = 1;      // row of the town talk table (1-based)
    HomeSceneManager* homeSceneManager = nullptr;

    void Awake() override;
    void Start() override;
    void OnTriggerEnter2D(GameObject* other) override;
    void OnTriggerExit2D(GameObject* other) override;

private:
    Animator* animator_ = nullptr;
};

} // namespace rw
