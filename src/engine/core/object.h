#pragma once
#include <cstdint>
#include <type_traits>

namespace engine {

// A generational id: the slot is reused after the object dies, the generation never is.
struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 never names a live object
    constexpr bool operator==(const ObjectId&) const = default;
};

// Base of everything a weak Handle can name (game objects and components). Registers itself on
// construction and unregisters on destruction, so handles read as none from then on.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    [[nodiscard]] ObjectId Id() const { return _id; }

private:
    ObjectId _id;
};

namespace detail {
[[nodiscard]] Object* LookUp(ObjectId id);
}

// A weak reference that reads as none once its object is destroyed. Keep these, not pointers,
// across frames, in lambdas and across co_await.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T& object)
        : _id(static_cast<const Object&>(object).Id()) {}  // NOLINT: implicit by design
    Handle(T* object) {                                    // NOLINT
        if (object != nullptr) _id = static_cast<const Object&>(*object).Id();
    }
    template <class U>
    requires(std::is_base_of_v<T, U> && !std::is_same_v<T, U>) Handle(const Handle<U>& other)
        : Handle(other.Get()) {}  // NOLINT

    [[nodiscard]] T* Get() const {
        Object* object = detail::LookUp(_id);
        return object != nullptr ? static_cast<T*>(object) : nullptr;
    }
    [[nodiscard]] bool IsAlive() const { return detail::LookUp(_id) != nullptr; }
    explicit operator bool() const { return IsAlive(); }
    T* operator->() const { return Get(); }
    void Reset() { _id = {}; }
    [[nodiscard]] ObjectId Id() const { return _id; }
    bool operator==(const Handle& other) const { return _id == other._id; }

private:
    ObjectId _id;
};

}  // namespace engine
