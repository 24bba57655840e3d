#pragma once

#include <cstddef>
#include <utility>

namespace nivalune {

// What a Ref can point to. All Refs to it read as absent once it is gone.
class Tracked {
 public:
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

 protected:
  Tracked() = default;
  ~Tracked();

 private:
  template <class T>
  friend class Ref;

  struct Life {
    int holders = 1;
    bool alive = true;
  };

  Life* Hold() const;
  static void Release(Life* life);
  [[noreturn]] static void FailAbsent();

  mutable Life* life_ = nullptr;
};

// A weak pointer to an object or a behaviour. Every field that refers to one is a Ref.
template <class T>
class Ref {
 public:
  constexpr Ref() = default;
  constexpr Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target), life_(target ? target->Tracked::Hold() : nullptr) {}
  Ref(T& target) : Ref(&target) {}
  Ref(const Ref& other) : target_(other.target_), life_(other.life_) {
    if (life_) ++life_->holders;
  }
  Ref(Ref&& other) noexcept : target_(other.target_), life_(std::exchange(other.life_, nullptr)) {}
  ~Ref() {
    if (life_) Tracked::Release(life_);
  }

  Ref& operator=(Ref other) noexcept {
    std::swap(target_, other.target_);
    std::swap(life_, other.life_);
    return *this;
  }

  T* get() const { return life_ && life_->alive ? target_ : nullptr; }
  operator T*() const { return get(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!life_ || !life_->alive) Tracked::FailAbsent();
    return *target_;
  }

 private:
  T* target_ = nullptr;
  Tracked::Life* life_ = nullptr;
};

}  // namespace nivalune
