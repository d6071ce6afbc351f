/*
 * Registers the staff base and switches its skin objects: all are hidden before one is shown, so
 * two never show together.
 */
#include "game/part_time_job/PartTimeJob.h"

ENGINE_REGISTER_COMPONENT(PartTimeJob)

void PartTimeJob::Declare(engine::FieldList<PartTimeJob>& f) {
    f.Field("Skins", &PartTimeJob::Skins);
}

void PartTimeJob::Set_SkinIndex(int index) {
    for (auto& skin : Skins)
        if (skin) skin->SetActive(false);
    if (index < 0 || index >= static_cast<int>(Skins.size())) return;
    if (auto& skin = Skins[static_cast<std::size_t>(index)]) skin->SetActive(true);
}
