#pragma once
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/FieldRules.h"
#include "engine/core/FieldTraits.h"

namespace engine {

template <class R>
const TypeInfo& RecordType();

namespace detail {
// Records inside a value (a record, or lists of them) have rules of their own. A kind
// of value that holds records in its own way gives FieldTraits a CheckRules.
template <class M>
constexpr bool HoldsRecords() {
    if constexpr (RecordType<M>) return true;
    else if constexpr (requires(const M& v, FieldCheck& c) { FieldTraits<M>::CheckRules(v, c); }) return true;
    else if constexpr (kIsList<M>) return HoldsRecords<typename ListTraits<M>::Element>();
    else return false;
}
template <class M>
void CheckNestedRecords(const M& value, FieldCheck& check) {
    if constexpr (RecordType<M>) {
        CheckDeclaredRules(engine::RecordType<M>(), &value, check);
    } else if constexpr (requires(const M& v, FieldCheck& c) { FieldTraits<M>::CheckRules(v, c); }) {
        FieldTraits<M>::CheckRules(value, check);
    } else if constexpr (kIsList<M>) {
        for (std::size_t i = 0; i < value.size(); ++i) {
            check.EnterIndex(i);
            CheckNestedRecords(value[i], check);
            check.Leave();
        }
    }
}
}  // namespace detail

template <class C, class M>
class MemberField final : public FieldInfo {
public:
    using Rule = typename FieldDecl<C, M>::Rule;

    MemberField(std::string name, M C::*member) : FieldInfo(std::move(name)), member_(member) {
        hasChecks_ = detail::HoldsRecords<M>();
    }

    void Read(void* owner, const nlohmann::json& value, FieldReader& reader) const override {
        FieldTraits<M>::Read(value, Owner(owner)->*member_, reader);
    }
    void Copy(const void* from, void* to, const CloneContext& ctx) const override {
        FieldTraits<M>::Copy(Owner(const_cast<void*>(from))->*member_, Owner(to)->*member_, ctx);
    }
    const void* Address(const void* owner, std::type_index type) const override {
        return type == std::type_index(typeid(M)) ? &(Owner(const_cast<void*>(owner))->*member_) : nullptr;
    }
    std::optional<std::size_t> Length(const void* owner) const override {
        if constexpr (detail::kIsList<M>) return (Owner(const_cast<void*>(owner))->*member_).size();
        else return std::nullopt;
    }
    std::optional<bool> IsSet(const void* owner) const override {
        if constexpr (detail::kIsRef<M>) return detail::IsSet(Owner(const_cast<void*>(owner))->*member_);
        else return std::nullopt;
    }
    void CheckRules(const void* owner, const TypeInfo& ownerType, FieldCheck& check) const override {
        const M& value = Owner(const_cast<void*>(owner))->*member_;
        const RuleSite site{owner, ownerType, check};
        for (const Rule& rule : rules_) rule(value, site);
        detail::CheckNestedRecords(value, check);
    }

    void AddRule(Rule rule) {
        rules_.push_back(std::move(rule));
        hasChecks_ = true;
    }

private:
    // Objects are passed as Object*, records as themselves.
    static C* Owner(void* p) {
        if constexpr (std::is_base_of_v<Object, C>) return static_cast<C*>(static_cast<Object*>(p));
        else return static_cast<C*>(p);
    }
    M C::*member_;
    std::vector<Rule> rules_;
};

// Handed to a class's static Declare() to list its serialized fields and their rules
// (see FieldDecl).
template <class C>
class FieldList {
public:
    explicit FieldList(TypeInfo& type) : type_(type) {}
    template <class M>
    FieldDecl<C, M> Field(const char* name, M C::*member) {
        auto field = std::make_unique<MemberField<C, M>>(name, member);
        MemberField<C, M>& added = *field;
        type_.AddField(std::move(field));
        return FieldDecl<C, M>(*this, added, [&added](typename MemberField<C, M>::Rule rule) { added.AddRule(std::move(rule)); });
    }

    const std::string& TypeName() const { return type_.Name(); }

private:
    TypeInfo& type_;
};

// Reads a JSON object into the declared fields of `type`; an unknown key is an error,
// and keys listed in `skip` are left to the caller. `owner` is an Object* for objects
// and the record itself for records.
void ReadDeclaredFields(const TypeInfo& type, void* owner, const nlohmann::json& value, FieldReader& reader,
                        std::initializer_list<std::string_view> skip = {});
void CopyDeclaredFields(const TypeInfo& type, const void* from, void* to, const CloneContext& ctx);

template <class C>
constexpr bool DeclaresOwnFields() {
    if constexpr (requires { &C::Declare; }) return std::is_same_v<decltype(&C::Declare), void (*)(FieldList<C>&)>;
    else return false;
}

// A declared field of a component, asset or record read from outside its class, by the
// name the scene data uses; a wrong name or type is a programming error and throws.
template <class M, class C>
const M& DeclaredField(const C& object, std::string_view name) {
    const TypeInfo* type;
    const void* owner;
    if constexpr (std::is_base_of_v<Object, C>) {
        type = &object.Type();
        owner = static_cast<const Object*>(&object);
    } else {
        type = &RecordType<C>();
        owner = &object;
    }
    const FieldInfo* field = type->FindField(name);
    const void* at = field ? field->Address(owner, std::type_index(typeid(M))) : nullptr;
    if (!at) throw std::logic_error(type->Name() + " has no declared field '" + std::string(name) + "' of that type");
    return *static_cast<const M*>(at);
}

template <class R>
const TypeInfo& RecordType() {
    static TypeInfo* info = [] {
        auto* t = new TypeInfo(typeid(R).name(), typeid(R), nullptr, nullptr);
        FieldList<R> f(*t);
        R::Declare(f);
        return t;
    }();
    return *info;
}

template <class R>
void FieldTraits<R, std::enable_if_t<detail::RecordType<R>>>::Read(const nlohmann::json& v, R& out, FieldReader& r) {
    ReadDeclaredFields(RecordType<R>(), &out, v, r);
}

template <class R>
void FieldTraits<R, std::enable_if_t<detail::RecordType<R>>>::Copy(const R& from, R& to, const CloneContext& ctx) {
    CopyDeclaredFields(RecordType<R>(), &from, &to, ctx);
}

}  // namespace engine
