#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Camera;
class CanvasGroup;
class Text;
}

// The face editor: hair (part 0), jaw (1) and eyes (2), one option shown per part.
class FaceChangeManager : public engine::Component {
    ENGINE_COMPONENT(FaceChangeManager, engine::Component)
public:
    static inline FaceChangeManager* Instance = nullptr;

    static void Declare(engine::FieldList<FaceChangeManager>& f);

    // Registers and binds the part buttons and the end button.
    void Awake() override;
    void OnDestroy() override;

    // Opens the editor on the saved face; `firstTime` is the new-game opening, whose closing starts the tutorial.
    void On(bool firstTime);
    // Shows the working choice on the character and the labels.
    void Set();
    // Shows the hub's saved face without opening the panel.
    void Load();
    // The number of face parts: one label per part.
    int Get_FaceSortCount() const;
    // The number of options of face part `sort` (0 hair, 1 jaw, 2 eyes); 0 for any other part.
    int Get_FaceOption_Count(int sort) const;

private:
    static constexpr float FadeTime = 0.2f;

    // Closes and keeps the working choice: there is no cancel.
    void End();
    void ToRight(int sort);
    void ToLeft(int sort);

    const std::vector<engine::Ref<engine::GameObject>>* Options(int sort) const;
    // Hides every option of every part, then shows option `chosen[part]` of each part.
    void ShowFace(const std::vector<int>& chosen) const;

    engine::Ref<engine::CanvasGroup> CG;
    // The panel, shown while the editor is open.
    engine::Ref<engine::GameObject> GObject;
    // One label per face part, in part order, showing the chosen option counted from 1.
    std::vector<engine::Ref<engine::Text>> NumberTexts;
    // Per face part, in part order.
    std::vector<engine::Ref<engine::Button>> ToRightButton;
    std::vector<engine::Ref<engine::Button>> ToLeftButton;
    engine::Ref<engine::Button> EndButton;
    // The preview, enabled only while the editor is open.
    engine::Ref<engine::Camera> Camera;
    std::vector<engine::Ref<engine::GameObject>> Hairs;
    std::vector<engine::Ref<engine::GameObject>> Jaws;
    std::vector<engine::Ref<engine::GameObject>> Eyes;

    bool firstTime = false;
    // The working choice per face part while the editor is open; saved only by End.
    std::vector<int> Selections;
};
