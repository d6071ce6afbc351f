/*
 * Converts JSON values into C++ members when scene data is read, and copies members when an object
 * is cloned. FieldTraits is chosen at compile time from the member's type; a type that matches no
 * specialisation does not compile, because the primary template has no body. Lists, arrays and
 * optionals pass their contents to the element type's traits, so nesting works by recursion. Bad
 * input is reported through the FieldReader, and the scalar readers then leave the member as it
 * was. A reference may be filled in after Read has returned, so its slot must keep its address
 * until then.
 */
#pragma once
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeInfo.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace engine {

template <class C>
class FieldList;

namespace detail {
// Classes derived from Object are kept out even if they have a Declare, so an object is not read
// or copied in place as a record. Naming FieldList<R>& needs only the forward declaration above.
template <class R>
concept RecordType = !std::is_base_of_v<Object, R> && requires(FieldList<R>& f) {
    { R::Declare(f) };
};
}  // namespace detail

// How one kind of member is read from scene data and copied into a clone.
template <class M, class Enable = void>
struct FieldTraits;

namespace detail {
// For members whose plain assignment is already a correct clone. The context is ignored, so a type
// that points at objects inside the cloned tree needs a Copy of its own.
template <class M>
struct PlainCopy {
    static void Copy(const M& from, M& to, const CloneContext&) { to = from; }
};

// A float from a JSON number; beyond float's range (1e39 would read as infinity) is an error.
inline bool ReadFloat(const nlohmann::json& v, float& out) {
    // Read as a double first, so the size can be checked before narrowing: 1e39 is finite here but
    // above float's maximum of about 3.4e38. On false, out is untouched.
    const double d = v.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) return false;
    out = static_cast<float>(d);
    return true;
}

// The buffer needs room for maxN floats. An error at a later element leaves the earlier ones
// already written, which is why callers read into a local array and assign the member only on
// true. Slots past the end of a shorter list keep what the caller put there.
inline bool ReadFloatArray(const nlohmann::json& v, float* out, std::size_t minN, std::size_t maxN,
                           FieldReader& r, const char* what) {
    if (!v.is_array() || v.size() < minN || v.size() > maxN) {
        r.Error(std::string("expected ") + what);
        return false;
    }
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number()) {
            r.Error(std::string("expected ") + what);
            return false;
        }
        if (!ReadFloat(v[i], out[i])) {
            r.Error(std::string("number out of range in ") + what);
            return false;
        }
    }
    return true;
}
}  // namespace detail

template <>
struct FieldTraits<bool> : detail::PlainCopy<bool> {
    static void Read(const nlohmann::json& v, bool& out, FieldReader& r) {
        if (v.is_boolean()) out = v.get<bool>();
        else if (v.is_number_integer()) out = v.get<long long>() != 0;
        else r.Error("expected true or false");
    }
};

template <class I>
struct FieldTraits<I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>> : detail::PlainCopy<I> {
    static void Read(const nlohmann::json& v, I& out, FieldReader& r) { ReadInteger(v, out, r); }
    static bool ReadInteger(const nlohmann::json& v, I& out, FieldReader& r) {
        if (!v.is_number_integer()) {
            r.Error("expected an integer");
            return false;
        }
        // Unsigned values are compared as unsigned, so one above the long long maximum is not
        // turned negative first. For an 8-bit unsigned member 255 passes and 300 is refused.
        if (v.is_number_unsigned()) {
            auto u = v.get<unsigned long long>();
            if (u > static_cast<unsigned long long>(std::numeric_limits<I>::max())) {
                r.Error("integer out of range");
                return false;
            }
            out = static_cast<I>(u);
            return true;
        }
        auto n = v.get<long long>();
        // The n > 0 test must come before the cast to unsigned: -1 would become a huge number
        // there and be refused even for a signed member. With an 8-bit signed member -128 passes
        // and -129 fails the first test; with an unsigned member the minimum is 0, so -1 fails it.
        if (n < static_cast<long long>(std::numeric_limits<I>::min()) ||
            (n > 0 && static_cast<unsigned long long>(n) > static_cast<unsigned long long>(std::numeric_limits<I>::max()))) {
            r.Error("integer out of range");
            return false;
        }
        out = static_cast<I>(n);
        return true;
    }
};

template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> : detail::PlainCopy<E> {
    // Which values the enum has is a rule of its field (FieldDecl::Range).
    static void Read(const nlohmann::json& v, E& out, FieldReader& r) {
        using U = std::underlying_type_t<E>;
        // Goes through the underlying type, so a number that does not fit the enum's storage is an
        // error and is not wrapped into another value. ReadInteger's result decides whether the
        // member is written.
        U n{};
        if (!v.is_number_integer()) r.Error("expected an enumeration value (integer)");
        else if (FieldTraits<U>::ReadInteger(v, n, r)) out = static_cast<E>(n);
    }
};

template <>
struct FieldTraits<float> : detail::PlainCopy<float> {
    static void Read(const nlohmann::json& v, float& out, FieldReader& r) {
        if (!v.is_number()) r.Error("expected a number");
        else if (!detail::ReadFloat(v, out)) r.Error("number out of range");
    }
};

template <>
struct FieldTraits<double> : detail::PlainCopy<double> {
    static void Read(const nlohmann::json& v, double& out, FieldReader& r) {
        if (!v.is_number()) r.Error("expected a number");
        else if (!std::isfinite(v.get<double>())) r.Error("number out of range");
        else out = v.get<double>();
    }
};

template <>
struct FieldTraits<std::string> : detail::PlainCopy<std::string> {
    static void Read(const nlohmann::json& v, std::string& out, FieldReader& r) {
        if (v.is_string()) out = v.get<std::string>();
        else r.Error("expected a string");
    }
};

template <>
struct FieldTraits<glm::vec2> : detail::PlainCopy<glm::vec2> {
    static void Read(const nlohmann::json& v, glm::vec2& out, FieldReader& r) {
        float f[2];
        if (detail::ReadFloatArray(v, f, 2, 2, r, "[x, y]")) out = {f[0], f[1]};
    }
};

template <>
struct FieldTraits<glm::vec3> : detail::PlainCopy<glm::vec3> {
    static void Read(const nlohmann::json& v, glm::vec3& out, FieldReader& r) {
        float f[3];
        if (detail::ReadFloatArray(v, f, 3, 3, r, "[x, y, z]")) out = {f[0], f[1], f[2]};
    }
};

template <>
struct FieldTraits<glm::vec4> : detail::PlainCopy<glm::vec4> {
    static void Read(const nlohmann::json& v, glm::vec4& out, FieldReader& r) {
        float f[4];
        if (detail::ReadFloatArray(v, f, 4, 4, r, "[x, y, z, w]")) out = {f[0], f[1], f[2], f[3]};
    }
};

// A value the data may leave out, for a class whose default depends on other fields.
// Plain values only: a reference read later into the slot would not find it.
template <class M>
struct FieldTraits<std::optional<M>, std::enable_if_t<std::is_trivially_copyable_v<M>>> : detail::PlainCopy<std::optional<M>> {
    static void Read(const nlohmann::json& v, std::optional<M>& out, FieldReader& r) {
        // Starts from the value already held, or M{}, because M's reader may write nothing on an
        // error. The slot ends up holding a value either way; a JSON null does not empty it but
        // goes to M's reader like any other input.
        M value = out.value_or(M{});
        FieldTraits<M>::Read(v, value, r);
        out = value;
    }
};

// Rotations are written as Euler angles in degrees.
template <>
struct FieldTraits<glm::quat> : detail::PlainCopy<glm::quat> {
    static void Read(const nlohmann::json& v, glm::quat& out, FieldReader& r) {
        float f[3];
        if (detail::ReadFloatArray(v, f, 3, 3, r, "Euler angles [x, y, z]")) out = math::Euler(f[0], f[1], f[2]);
    }
};

// Colours are [r, g, b], [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
template <>
struct FieldTraits<Color> : detail::PlainCopy<Color> {
    static void Read(const nlohmann::json& v, Color& out, FieldReader& r) {
        if (v.is_string()) {
            const std::string s = v.get<std::string>();
            // The digit check covers everything after '#', so stoi below neither throws on a stray
            // letter nor accepts a sign or a space.
            if ((s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos) {
                // Takes two hex digits at position i: "#ff8000" gives 255/255 = 1, 128/255 = about
                // 0.502 and 0, with alpha 1 because there is no fourth pair.
                auto byte = [&](std::size_t i) { return std::stoi(s.substr(i, 2), nullptr, 16) / 255.0f; };
                out = {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f};
            } else {
                r.Error("expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
            }
            return;
        }
        // Preset to ones so that a list of three numbers leaves the fourth, alpha, fully opaque.
        float f[4] = {1.0f, 1.0f, 1.0f, 1.0f};
        if (detail::ReadFloatArray(v, f, 3, 4, r, "a colour [r, g, b(, a)]")) out = {f[0], f[1], f[2], f[3]};
    }
};

template <>
struct FieldTraits<Ref<GameObject>> {
    static void Read(const nlohmann::json& v, Ref<GameObject>& out, FieldReader& r);
    static void Copy(const Ref<GameObject>& from, Ref<GameObject>& to, const CloneContext& ctx);
};

template <class T>
struct FieldTraits<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static void Read(const nlohmann::json& v, Ref<T>& out, FieldReader& r) {
        // The callback holds a reference to the slot itself and may run after Read returns, so the
        // slot must not move or die before then. The cast down to T relies on the resolver being
        // given T's type record.
        r.ResolveComponent(v, T::StaticType(), [&out](Component* c) { out = Ref<T>(static_cast<T*>(c)); });
    }
    static void Copy(const Ref<T>& from, Ref<T>& to, const CloneContext& ctx) {
        T* target = from.Get();
        // An empty reference stays empty and skips Remap. Otherwise the clone gets what the
        // context maps the target to, not simply the original's pointer.
        to = target ? Ref<T>(static_cast<T*>(static_cast<Component*>(ctx.Remap(target)))) : Ref<T>();
    }
};

// Assets are shared, never cloned.
template <class T>
struct FieldTraits<T*, std::enable_if_t<std::is_base_of_v<Asset, T>>> : detail::PlainCopy<T*> {
    static void Read(const nlohmann::json& v, T*& out, FieldReader& r) {
        if (v.is_null()) {
            out = nullptr;
            return;
        }
        // Unlike a component reference, the asset is returned by the call and stored at once, so
        // no callback keeps the slot's address.
        out = static_cast<T*>(r.ResolveAsset(v, T::StaticType()));
    }
};

template <class M>
struct FieldTraits<std::vector<M>> {
    static void Read(const nlohmann::json& v, std::vector<M>& out, FieldReader& r) {
        if (!v.is_array()) {
            r.Error("expected a list");
            return;
        }
        // Sized once before any element is read: element slots must not move while
        // references wait to be resolved into them.
        out.clear();
        // Clearing before resizing makes each slot a fresh M{}, so nothing from an earlier value
        // shows through where an element's data sets only some fields. A non-list is refused
        // before this point and leaves the old contents.
        out.resize(v.size());
        // Stops after the first failing element, and the later ones stay at M{}. Leave still runs
        // for the failing element, which keeps the reader's path balanced.
        for (std::size_t i = 0; i < v.size() && !r.Failed(); ++i) {
            r.EnterIndex(i);
            FieldTraits<M>::Read(v[i], out[i], r);
            r.Leave();
        }
    }
    static void Copy(const std::vector<M>& from, std::vector<M>& to, const CloneContext& ctx) {
        to.clear();
        to.resize(from.size());
        // Copied one by one so that references inside the elements go through the context;
        // assigning the whole vector would leave them pointing at the original's components.
        for (std::size_t i = 0; i < from.size(); ++i) FieldTraits<M>::Copy(from[i], to[i], ctx);
    }
};

template <class M, std::size_t N>
struct FieldTraits<std::array<M, N>> {
    static void Read(const nlohmann::json& v, std::array<M, N>& out, FieldReader& r) {
        // The length must match exactly, and a mismatch leaves the array untouched. Elements are
        // read in place without a reset, so those after a failure keep their earlier values.
        if (!v.is_array() || v.size() != N) {
            r.Error("expected a list of " + std::to_string(N));
            return;
        }
        for (std::size_t i = 0; i < N && !r.Failed(); ++i) {
            r.EnterIndex(i);
            FieldTraits<M>::Read(v[i], out[i], r);
            r.Leave();
        }
    }
    static void Copy(const std::array<M, N>& from, std::array<M, N>& to, const CloneContext& ctx) {
        for (std::size_t i = 0; i < N; ++i) FieldTraits<M>::Copy(from[i], to[i], ctx);
    }
};

// Plain structs with a static Declare(FieldList<R>&) are read field by field.
template <class R>
const TypeInfo& RecordType();

// Any plain struct that meets the concept lands here without a specialisation of its own, also as
// an element of a list or array, since those look up FieldTraits<M> again. Copy takes the context
// so that references within a record can be remapped too.
template <class R>
struct FieldTraits<R, std::enable_if_t<detail::RecordType<R>>> {
    static void Read(const nlohmann::json& v, R& out, FieldReader& r);
    static void Copy(const R& from, R& to, const CloneContext& ctx);
};

}  // namespace engine
