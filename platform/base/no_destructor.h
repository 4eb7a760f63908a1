// A static object that is never destroyed: the sound threads may still run,
// and static singletons may still hold surfaces, while the program's other
// statics are torn down at exit.
#pragma once

#include <new>

namespace platform {

template <class T>
class NoDestructor {
public:
    NoDestructor() { new (storage_) T(); }
    T& get() { return *std::launder(reinterpret_cast<T*>(storage_)); }

private:
    alignas(T) unsigned char storage_[sizeof(T)];
};

}  // namespace platform
