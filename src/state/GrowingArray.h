#pragma once

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

namespace pelkora {

// An array of plain values kept with realloc: a large one grows and shrinks
// by remapping its pages rather than copying them and touching new ones.
template <typename T>
class GrowingArray {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    GrowingArray() = default;
    GrowingArray(GrowingArray &&other) noexcept
        : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)),
          capacity_(std::exchange(other.capacity_, 0))
    {
    }
    GrowingArray &operator=(GrowingArray &&other) noexcept
    {
        std::swap(data_, other.data_);
        std::swap(size_, other.size_);
        std::swap(capacity_, other.capacity_);
        return *this;
    }
    ~GrowingArray() { std::free(data_); }

    void append(const T *values, size_t count)
    {
        if (count > 0)
            std::memcpy(extend(count), values, count * sizeof(T));
    }
    void appendZeros(size_t count)
    {
        if (count > 0)
            std::memset(extend(count), 0, count * sizeof(T));
    }
    // Drops the values from `size` on; the capacity stays.
    void truncate(size_t size) { size_ = std::min(size, size_); }
    void shrinkToFit()
    {
        if (capacity_ > size_)
            reallocate(size_);
    }

    T *data() { return data_; }
    const T *data() const { return data_; }
    size_t size() const { return size_; }
    size_t capacity() const { return capacity_; }
    T &operator[](size_t index) { return data_[index]; }
    const T &operator[](size_t index) const { return data_[index]; }

private:
    // Room for count more values; where they go.
    T *extend(size_t count)
    {
        if (size_ + count > capacity_)
            reallocate(std::max({size_ + count, capacity_ * 2, size_t(64)}));
        T *end = data_ + size_;
        size_ += count;
        return end;
    }
    void reallocate(size_t capacity)
    {
        if (capacity == 0) {
            std::free(std::exchange(data_, nullptr));
        } else {
            T *moved = static_cast<T *>(std::realloc(data_, capacity * sizeof(T)));
            if (!moved)
                throw std::bad_alloc();
            data_ = moved;
        }
        capacity_ = capacity;
    }

    T *data_ = nullptr;
    size_t size_ = 0;
    size_t capacity_ = 0;
};

} // namespace pelkora
