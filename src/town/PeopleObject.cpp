/*
 * Plays a townsperson's animation and passes trigger entries and exits on to the HomeSceneManager,
 * which Start finds by tag; without a manager they are ignored.
 */
#include "town/PeopleObject.h"

#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "town/HomeSceneManager.h"

namespace rw {

void PeopleObject::Awake() {
    animator_ = gameObject()->GetComponent<Animator>();
}

void PeopleObject::Start() {
    // The number picks the animation: peopleValue 3 plays "People3".
    if (animator_) animator_->Play("People" + std::to_string(peopleValue));
    if (GameObject* home = Scene::Current().FindWithTag("HomeScene"))
        homeSceneManager = home->GetComponent<HomeSceneManager>();
}

void PeopleObject::OnTriggerEnter2D(GameObject*) {
    if (!homeSceneManager) return;
    const Vec2 p = transform().position();
    homeSceneManager->EnterPeople(talkNo, p.x, p.y);
}

void PeopleObject::OnTriggerExit2D(GameObject*) {
    if (homeSceneManager) homeSceneManager->ExitPeople();
}

} // namespace rw
