#pragma once
#include <string>
#include <vector>

// A recipe. Created only in code; recipes are only ever appended to the hub's list and
// a deleted one keeps its place, so a stored recipe index keeps naming the same recipe.
class Burger_Information {
public:
    const std::string& Name() const { return name; }
    void Name(std::string value) { name = std::move(value); }
    bool Destroyed() const { return destroyed; }
    void Destroyed(bool value) { destroyed = value; }

    float Get_Height() const { return Height; }
    void Set_Height(float value) { Height = value; }

    // Sum of the ingredients' weights, a repeated ingredient counted each time.
    float Get_KG() const;
    void Add_ReceiptElement(int value) { ReceiptElements.push_back(value); }
    int Get_ReceiptElement_Count() const { return static_cast<int>(ReceiptElements.size()); }
    // -1 outside the list.
    int Get_ReceiptElement(int index) const;

private:
    std::string name;
    bool destroyed = false;
    // Stack spacing of burgers of this recipe; set by its creator, never recomputed.
    float Height = 0.0f;
    // Ingredient indexes into the hub's Receipts, from the bottom up.
    std::vector<int> ReceiptElements;
};
