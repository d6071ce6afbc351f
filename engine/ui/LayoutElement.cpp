/*
 * Registers the component and exposes its size overrides by name. The getters in the header return
 * these fields as they stand, so an untouched -1 reaches the layout as no opinion.
 */
#include "engine/ui/LayoutElement.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(LayoutElement)

void LayoutElement::Declare(FieldList<LayoutElement>& f) {
    f.Field("ignoreLayout", &LayoutElement::ignoreLayout)
        .Field("minWidth", &LayoutElement::minWidth)
        .Field("minHeight", &LayoutElement::minHeight)
        .Field("preferredWidth", &LayoutElement::preferredWidth)
        .Field("preferredHeight", &LayoutElement::preferredHeight)
        .Field("flexibleWidth", &LayoutElement::flexibleWidth)
        .Field("flexibleHeight", &LayoutElement::flexibleHeight)
        .Field("layoutPriority", &LayoutElement::layoutPriority);
}

}  // namespace engine
