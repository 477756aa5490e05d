#include "ui/screens/tutorial_hand.h"

#include "engine/canvas/image.h"

void TutorialHand::SetData(TutorialHandOriendtation orient) {
    Top->SetActive(orient == TutorialHandOriendtation::Top);
    Bottom->SetActive(orient == TutorialHandOriendtation::Bottom);
    Center->SetActive(orient == TutorialHandOriendtation::Center);
}

Image* TutorialHand::ActiveImage() const {
    for (const Ref<GameObject>& picture : {Top, Bottom, Center}) {
        if (picture->ActiveSelf()) return picture->FindInChildren<Image>();
    }
    return nullptr;
}

void TutorialHand::Awake() {
    for (Image* image : GetObject().FindAllInChildren<Image>(Inactive::Include)) image->raycastTarget = false;
}
