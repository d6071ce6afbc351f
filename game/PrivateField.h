#pragma once

// Reads a private member from outside its class. An explicit instantiation may name a
// private member; each one stores its member pointer where Read finds it. The scene
// validator reads scene data this way that only the loader writes, and tests what they check.
namespace private_field {

template <class Tag>
struct Member {
    static inline typename Tag::Pointer pointer = nullptr;
};

template <class Tag, typename Tag::Pointer P>
struct Bind {
    static inline const bool bound = (Member<Tag>::pointer = P, true);
};

template <class Tag, class Object>
const auto& Read(const Object& object) {
    return object.*Member<Tag>::pointer;
}

}  // namespace private_field

// Declares `Ns::Tag` for `Class::Field` of the given type; used at global scope, since an
// explicit instantiation must stand in a namespace that encloses its template.
#define PRIVATE_FIELD(Ns, Tag, Class, Field, ...)     \
    namespace Ns {                                    \
    struct Tag {                                      \
        using Pointer = __VA_ARGS__ Class::*;         \
    };                                                \
    }                                                 \
    template struct private_field::Bind<Ns::Tag, &Class::Field>;
