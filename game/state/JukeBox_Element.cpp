/*
 * Names the song's fields for loading. Only music is marked required, and pay_Sort may hold a
 * number outside its enum, which means owned from the first run.
 */
#include "game/state/JukeBox_Element.h"

#include "engine/audio/AudioClip.h"

void JukeBox_Element::Declare(engine::FieldList<JukeBox_Element>& f) {
    f.Field("name", &JukeBox_Element::name)
        .Field("creatorName", &JukeBox_Element::creatorName)
        .Field("music", &JukeBox_Element::music).Required()
        .Field("isGetted", &JukeBox_Element::isGetted)
        .Field("pay_Sort", &JukeBox_Element::pay_Sort).AnyValue()
        .Field("cost", &JukeBox_Element::cost)
        .Field("store_ID", &JukeBox_Element::store_ID);
}
