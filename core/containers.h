#pragma once

#include <list>
#include <utility>
#include <vector>

namespace ko {

template <class T>
using array = std::vector<T>;

// The children of a tree node, or the entries of a registry: elements keep their addresses as the list grows.
template <class T>
class list : public std::list<T> {
public:
    template <class... Arguments>
    T& append(Arguments&&... arguments) {
        return this->emplace_back(std::forward<Arguments>(arguments)...);
    }
};

}  // namespace ko
