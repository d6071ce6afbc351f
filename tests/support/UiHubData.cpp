/*
 * Builds two JSON fragments that belong together: a UIManager component whose references are path
 * strings, and the object tree that the /Hud paths lead to. A child renamed in one has to be
 * renamed in the other. The arrows and the customer pool are just named here, so a scene using the
 * component must supply them itself.
 */
#include "tests/support/UiHubData.h"

namespace fixture {

nlohmann::json HudWiredUiManager() {
    nlohmann::json ui = {{"type", "UIManager"}};
    for (const char* field : {"Tutorial_Foucs", "Tutorial_GiveMoney", "ButtonSet", "Shop_Alert", "AlarmObject",
                              "EventWait_Object", "EventWait_IconObject", "MaxObject", "HamburgerChangeObject",
                              "FreeC_Object", "FreeMover_Object"})
        ui[field] = "/Hud";
    for (const char* field : {"AlarmText", "MoneyText", "CashText", "Tutorial_Text"}) ui[field] = "/Hud/Label";
    for (const char* field : {"EventWait_Icon", "EventWait_Bar"}) ui[field] = "/Hud/Icon";
    for (const char* field : {"MoneyGet", "CashGet"}) ui[field] = "/Hud/Burst";
    ui["AlarmCG"] = "/Hud";
    ui["RCODR"] = "/Hud";
    ui["Tutorial_Arrows"] = {"/Arrow0", "/Arrow1", "/Arrow2"};
    ui["Tutorial_CustomerManager"] = "/Customers";
    return ui;
}

nlohmann::json HudObject() {
    // The double braces matter: {{"type", "Text"}} becomes a JSON object, while {"type", "Text"}
    // would become an array of two strings.
    return {{"name", "Hud"},
            {"components", {{{"type", "RectTransform"}}, {{"type", "CanvasGroup"}}, {{"type", "RT_CameraOnDemandRenderer"}}}},
            {"children",
             {{{"name", "Label"}, {"components", {{{"type", "RectTransform"}}, {{"type", "Text"}}}}},
              {{"name", "Icon"}, {"components", {{{"type", "RectTransform"}}, {{"type", "Image"}}}}},
              {{"name", "Burst"}, {"components", {{{"type", "RectTransform"}}, {{"type", "UIParticleEmitter"}}}}}}}};
}

}  // namespace fixture
