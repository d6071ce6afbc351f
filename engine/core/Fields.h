#pragma once
#include <string>
#include <typeindex>

#include "engine/core/FieldTraits.h"

namespace engine {

template <class C, class M>
class MemberField final : public FieldInfo {
public:
    MemberField(std::string name, M C::*member) : FieldInfo(std::move(name)), member_(member) {}

    void Read(void* owner, const nlohmann::json& value, FieldReader& reader) const override {
        FieldTraits<M>::Read(value, Owner(owner)->*member_, reader);
    }
    void Copy(const void* from, void* to, const CloneContext& ctx) const override {
        FieldTraits<M>::Copy(Owner(const_cast<void*>(from))->*member_, Owner(to)->*member_, ctx);
    }

private:
    // Objects are passed as Object*, records as themselves.
    static C* Owner(void* p) {
        if constexpr (std::is_base_of_v<Object, C>) return static_cast<C*>(static_cast<Object*>(p));
        else return static_cast<C*>(p);
    }
    M C::*member_;
};

// Handed to a class's static Declare() to list its serialized fields.
template <class C>
class FieldList {
public:
    explicit FieldList(TypeInfo& type) : type_(type) {}
    template <class M>
    FieldList& Field(const char* name, M C::*member) {
        type_.AddField(std::make_unique<MemberField<C, M>>(name, member));
        return *this;
    }

private:
    TypeInfo& type_;
};

// Reads a JSON object into the declared fields of `type`; an unknown key is an error.
// `owner` is an Object* for objects and the record itself for records.
void ReadDeclaredFields(const TypeInfo& type, void* owner, const nlohmann::json& value, FieldReader& reader);
void CopyDeclaredFields(const TypeInfo& type, const void* from, void* to, const CloneContext& ctx);

template <class C>
constexpr bool DeclaresOwnFields() {
    if constexpr (requires { &C::Declare; }) return std::is_same_v<decltype(&C::Declare), void (*)(FieldList<C>&)>;
    else return false;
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
