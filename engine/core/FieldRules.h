#pragma once
#include <array>
#include <cstddef>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TypeInfo.h"

namespace engine {

class Asset;
class Component;
class GameObject;

// What a declared rule sees besides the value: the object or record that holds the
// field, its type record (so a rule may compare with a sibling field), and where to
// report. The place reported is the field itself plus whatever the rule enters below it.
struct RuleSite {
    const void* owner;
    const TypeInfo& ownerType;
    FieldCheck& check;
};

// For messages about scene data: "/Root/Child", or "template:Name/Child" for an object of
// a template, as references name them; "1 entry", "3 entries"; numbers as "%g" writes them.
std::string ScenePath(const GameObject& object);
std::string CountText(std::size_t n);
std::string FormatNumber(double value);

namespace detail {

template <class M>
struct ListTraits : std::false_type {};
template <class E, class A>
struct ListTraits<std::vector<E, A>> : std::true_type {
    using Element = E;
};
template <class E, std::size_t N>
struct ListTraits<std::array<E, N>> : std::true_type {
    using Element = E;
};
template <class M>
constexpr bool kIsList = ListTraits<M>::value;

template <class M>
struct RefTraits : std::false_type {};
template <class T>
struct RefTraits<Ref<T>> : std::true_type {
    using Target = T;
};
template <class T>
struct RefTraits<T*> : std::bool_constant<std::is_base_of_v<Asset, T>> {
    using Target = T;
};
template <class M>
constexpr bool kIsRef = RefTraits<M>::value;

template <class M>
constexpr bool kIsNumber = std::is_arithmetic_v<M> && !std::is_same_v<M, bool>;
template <class M>
constexpr bool kIsRanged = kIsNumber<M> || std::is_enum_v<M>;

template <class M>
bool IsSet(const M& ref) {
    if constexpr (std::is_pointer_v<M>) return ref != nullptr;
    else return static_cast<bool>(ref);
}

// Runs `f` on the value, or on each entry (entered by index) when the value is a list.
template <class M, class F>
void ForEachValue(const M& value, FieldCheck& check, F&& f) {
    if constexpr (kIsList<M>) {
        for (std::size_t i = 0; i < value.size(); ++i) {
            check.EnterIndex(i);
            f(value[i]);
            check.Leave();
        }
    } else {
        f(value);
    }
}

template <class M>
struct ValueOf {
    using Type = M;
};
template <class M>
    requires kIsList<M>
struct ValueOf<M> {
    using Type = typename ListTraits<M>::Element;
};

[[noreturn]] void FailDeclaration(const std::string& what);

// The state of a referenced object or component that a rule tests at load.
bool StartsShown(const GameObject& object);
bool StartsShown(const Component& component);
bool StartsEnabled(const Component& component);

}  // namespace detail

// Checks the declared rules of every field of `type` on `owner` (an Object* for objects,
// the record itself for records), records nested in the fields included.
void CheckDeclaredRules(const TypeInfo& type, const void* owner, FieldCheck& check);

template <class C>
class FieldList;

// One field being declared. Rules follow the field they apply to:
//   f.Field("Seats", &Table::Seats).Required().MinCount(1)
//    .Field("SeatsUsed", &Table::SeatsUsed).Required().SameLengthAs("Seats")
//    .Field("Floor", &Table::Floor).AtLeast(1);
// The loader checks them once every reference of a load is resolved and before any
// component of it wakes, so the component's code may rely on them.
template <class C, class M>
class FieldDecl {
public:
    using Rule = std::function<void(const M&, const RuleSite&)>;

    FieldDecl(FieldList<C>& list, FieldInfo& field, std::function<void(Rule)> add)
        : list_(list), field_(field), add_(std::move(add)) {}
    FieldDecl(const FieldDecl&) = delete;
    FieldDecl& operator=(const FieldDecl&) = delete;
    // Any integer fits an enum's storage, so every enum field says which are its values.
    ~FieldDecl() {
        if constexpr (std::is_enum_v<M> || (detail::kIsList<M> && std::is_enum_v<typename detail::ValueOf<M>::Type>))
            if (!ranged_) detail::FailDeclaration(list_.TypeName() + "." + field_.Name() + ": an enum field needs its Range(first, last) or AnyValue()");
    }

    template <class N>
    FieldDecl<C, N> Field(const char* name, N C::*member) {
        return list_.Field(name, member);
    }

    // The rules that follow hold only while one of the sibling references `fields` is
    // set: a part of the class (a panel) that the data may leave out whole.
    FieldDecl& When(std::initializer_list<const char*> fields) {
        when_.assign(fields.begin(), fields.end());
        return *this;
    }
    FieldDecl& When(const char* field) { return When({field}); }

    // A reference must be set; in a list, every entry.
    FieldDecl& Required() {
        static_assert(detail::kIsRef<typename detail::ValueOf<M>::Type>, "Required() is for references and lists of them");
        return Add([](const M& value, const RuleSite& site) {
            detail::ForEachValue(value, site.check, [&](const auto& ref) {
                if (!detail::IsSet(ref)) site.check.Problem("not set");
            });
        });
    }

    FieldDecl& MinCount(std::size_t n) {
        static_assert(detail::kIsList<M>, "MinCount() is for lists");
        return Add([n](const M& value, const RuleSite& site) {
            if (value.size() < n)
                site.check.Problem(CountText(value.size()) + ", needs at least " + std::to_string(n));
        });
    }

    // As many entries as the sibling list `other` has, plus `extra`.
    FieldDecl& SameLengthAs(const char* other, int extra = 0) { return Length(other, extra, false); }
    // At least as many: entries past the sibling's are only unused.
    FieldDecl& AtLeastAsLongAs(const char* other, int extra = 0) { return Length(other, extra, true); }

    // Inclusive at both ends; for a list, every entry. Enums give their first and last values.
    template <class V>
    FieldDecl& Range(V lo, V hi) {
        using E = typename detail::ValueOf<M>::Type;
        static_assert(detail::kIsRanged<E>, "Range() is for numbers, enums and lists of them");
        ranged_ = true;
        const double l = AsNumber(static_cast<E>(lo)), h = AsNumber(static_cast<E>(hi));
        return Bound([l, h](double v) { return v >= l && v <= h; },
                     "must be " + FormatNumber(l) + " to " + FormatNumber(h));
    }
    // For an enum whose other integers have a behaviour of their own: says so, in
    // place of a Range.
    FieldDecl& AnyValue() {
        static_assert(std::is_enum_v<typename detail::ValueOf<M>::Type>, "AnyValue() is for enums");
        ranged_ = true;
        return *this;
    }
    template <class V>
    FieldDecl& AtLeast(V lo) {
        const double l = AsNumber(static_cast<typename detail::ValueOf<M>::Type>(lo));
        return Bound([l](double v) { return v >= l; }, "must be " + FormatNumber(l) + " or more");
    }
    template <class V>
    FieldDecl& Above(V lo) {
        const double l = AsNumber(static_cast<typename detail::ValueOf<M>::Type>(lo));
        return Bound([l](double v) { return v > l; }, "must be above " + FormatNumber(l));
    }

    // The referenced object (a component's object) is loaded hidden; for a list, each.
    FieldDecl& StartsHidden() {
        static_assert(IsSceneRef(), "StartsHidden() is for references to objects or components");
        return Add([](const M& value, const RuleSite& site) {
            detail::ForEachValue(value, site.check, [&](const auto& ref) {
                if (ref && detail::StartsShown(*ref)) site.check.Problem("must start hidden");
            });
        });
    }
    // The referenced object (each, for a list) carries a component of class T.
    template <class T>
    FieldDecl& Carries() {
        using E = typename detail::ValueOf<M>::Type;
        static_assert(std::is_same_v<E, Ref<GameObject>>, "Carries<T>() is for references to objects");
        return Add([](const M& value, const RuleSite& site) {
            detail::ForEachValue(value, site.check, [&](const auto& ref) {
                if (ref && !ref->template GetComponent<T>())
                    site.check.Problem(ScenePath(*ref) + " carries no " + T::StaticType().Name());
            });
        });
    }
    // The referenced object is loaded shown; for a list, each.
    FieldDecl& StartsShown() {
        static_assert(IsSceneRef(), "StartsShown() is for references to objects or components");
        return Add([](const M& value, const RuleSite& site) {
            detail::ForEachValue(value, site.check, [&](const auto& ref) {
                if (ref && !detail::StartsShown(*ref)) site.check.Problem("must start shown");
            });
        });
    }
    // The referenced component is loaded disabled.
    FieldDecl& StartsDisabled() {
        using E = typename detail::ValueOf<M>::Type;
        static_assert(detail::kIsRef<E> && IsSceneRef() &&
                          !std::is_same_v<typename detail::RefTraits<E>::Target, GameObject>,
                      "StartsDisabled() is for references to components");
        return Add([](const M& value, const RuleSite& site) {
            detail::ForEachValue(value, site.check, [&](const auto& ref) {
                if (ref && detail::StartsEnabled(*ref)) site.check.Problem("must start disabled");
            });
        });
    }

    // A rule of the class's own: `test(owner, value)` answers what is wrong, or nothing.
    template <class Test>
    FieldDecl& Satisfies(Test test) {
        return Add([test = std::move(test)](const M& value, const RuleSite& site) {
            const C* owner;
            if constexpr (std::is_base_of_v<Object, C>) owner = static_cast<const C*>(static_cast<const Object*>(site.owner));
            else owner = static_cast<const C*>(site.owner);
            const std::string wrong = test(*owner, value);
            if (!wrong.empty()) site.check.Problem(wrong);
        });
    }

private:
    FieldDecl& Length(const char* other, int extra, bool orMore) {
        static_assert(detail::kIsList<M>, "lengths are for lists");
        return Add([other = std::string(other), extra, orMore](const M& value, const RuleSite& site) {
            const FieldInfo* sibling = site.ownerType.FindField(other);
            const std::optional<std::size_t> length = sibling ? sibling->Length(site.owner) : std::nullopt;
            if (!length) {
                site.check.Problem("has no list '" + other + "' to match");
                return;
            }
            const long long wanted = static_cast<long long>(*length) + extra;
            const long long size = static_cast<long long>(value.size());
            if (size == wanted || (orMore && size > wanted)) return;
            std::string needs = orMore ? "needs at least " : "needs ";
            if (extra == 0) needs = orMore ? "needs as many as " + other + " (" + std::to_string(*length) + ")" : other + " has " + std::to_string(*length);
            else
                needs += std::to_string(wanted) + " (" + other + (extra > 0 ? " + " : " - ") +
                         std::to_string(extra > 0 ? extra : -extra) + ")";
            site.check.Problem(CountText(value.size()) + ", " + needs);
        });
    }
    static constexpr bool IsSceneRef() {
        using E = typename detail::ValueOf<M>::Type;
        if constexpr (detail::kIsRef<E>) return !std::is_pointer_v<E>;
        else return false;
    }
    template <class E>
    static double AsNumber(E v) {
        if constexpr (std::is_enum_v<E>) return static_cast<double>(static_cast<std::underlying_type_t<E>>(v));
        else return static_cast<double>(v);
    }
    template <class Test>
    FieldDecl& Bound(Test test, std::string expected) {
        using E = typename detail::ValueOf<M>::Type;
        static_assert(detail::kIsRanged<E>, "bounds are for numbers, enums and lists of them");
        return Add([test, expected = std::move(expected)](const M& value, const RuleSite& site) {
            detail::ForEachValue(value, site.check, [&](const E& v) {
                const double n = AsNumber(v);
                if (!test(n)) site.check.Problem(expected + " (is " + FormatNumber(n) + ")");
            });
        });
    }
    FieldDecl& Add(Rule rule) {
        if (when_.empty()) {
            add_(std::move(rule));
            return *this;
        }
        add_([when = when_, rule = std::move(rule)](const M& value, const RuleSite& site) {
            for (const std::string& name : when) {
                const FieldInfo* sibling = site.ownerType.FindField(name);
                if (sibling && sibling->IsSet(site.owner).value_or(false)) return rule(value, site);
            }
        });
        return *this;
    }

    FieldList<C>& list_;
    FieldInfo& field_;
    std::function<void(Rule)> add_;
    std::vector<std::string> when_;
    bool ranged_ = false;
};

}  // namespace engine
