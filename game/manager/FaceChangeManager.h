#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

// The face editor: hair (part 0), jaw (1) and eyes (2), one option shown per part.
class FaceChangeManager : public engine::Component {
    ENGINE_COMPONENT(FaceChangeManager, engine::Component)
public:
    static inline FaceChangeManager* Instance = nullptr;

    static void Declare(engine::FieldList<FaceChangeManager>& f);

    void Awake() override;
    void OnDestroy() override;

    // Opens the editor; `firstTime` is the new-game opening, whose closing starts the tutorial.
    void On(bool firstTime);
    // Shows the hub's saved face without opening the panel.
    void Load();
    // The number of face parts: one label per part.
    int Get_FaceSortCount() const;
    // The number of options of face part `sort` (0 hair, 1 jaw, 2 eyes); 0 for any other part.
    int Get_FaceOption_Count(int sort) const;

private:
    const std::vector<engine::Ref<engine::GameObject>>* Options(int sort) const;

    // The panel, shown while the editor is open.
    engine::Ref<engine::GameObject> GObject;
    // One label per face part, in part order, showing the chosen option counted from 1.
    std::vector<engine::Ref<engine::Text>> NumberTexts;
    std::vector<engine::Ref<engine::GameObject>> Hairs;
    std::vector<engine::Ref<engine::GameObject>> Jaws;
    std::vector<engine::Ref<engine::GameObject>> Eyes;
    bool firstTime = false;
};
