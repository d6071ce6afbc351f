/*
 * Holds one catalogue song's data: Declare binds the private members to field names, and the rest
 * of the game reads them through getters. The owned flag is the one value with a setter.
 */
#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Fields.h"
#include "game/state/Pay_Sort.h"

namespace engine {
class AudioClip;
}

// A jukebox song of the catalogue.
class JukeBox_Element {
public:
    static void Declare(engine::FieldList<JukeBox_Element>& f);

    const std::string& Name() const { return name; }
    const std::string& CreatorName() const { return creatorName; }
    engine::AudioClip* Music() const { return music; }
    bool IsGetted() const { return isGetted; }
    void IsGetted(bool value) { isGetted = value; }
    ::Pay_Sort Pay_Sort() const { return pay_Sort; }
    int Cost() const { return cost; }
    int Store_ID() const { return store_ID; }

private:
    std::string name;
    std::string creatorName;
    // Raw pointer that this class never frees; null until the field is filled.
    engine::AudioClip* music = nullptr;
    bool isGetted = false;
    ::Pay_Sort pay_Sort = ::Pay_Sort::AD;
    int cost = 0;
    int store_ID = 0;
};
