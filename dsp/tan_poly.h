#pragma once

namespace ko {

// Close to tan(w) for small angles, and still finite at pi / 2. For floats and vectors of them.
template <class T>
T tan_poly(T w) {
    const T square = w * w;
    return ((square * 0.2033f + 0.31755f) * square + 1.0f) * w;
}

}  // namespace ko
