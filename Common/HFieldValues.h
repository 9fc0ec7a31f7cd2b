#pragma once

#include "HFieldAccessor.h"
#include "HFieldDesc.h"
#include "RadioImage.h"

#include <array>
#include <cstddef>

// The plain integer values of a parameter object whose fields are one descriptor table over the
// image: they start at the descriptor defaults, and decode and encode move all of them at once.
// A field number outside the table reads -1 and is not stored.
template<std::size_t N> class HFieldValues {
public:
    explicit HFieldValues(const std::array<HFieldDesc, N>& table) : m_table(table)
    {
        for (std::size_t k = 0; k < N; ++k)
            m_values[k] = table[k].defaultValue;
    }

    int Get(int field) const { return IsField(field) ? m_values[field] : -1; }
    void Set(int field, int value)
    {
        if (IsField(field))
            m_values[field] = value;
    }

    void Decode(const RadioImage& image)
    {
        const HFieldAccessor accessor(m_table.data(), static_cast<int>(N), image);
        for (std::size_t k = 0; k < N; ++k)
            m_values[k] = accessor.GetValue(static_cast<int>(k));
    }

    // Read-only fields are left alone by the accessor.
    void Encode(RadioImage& image) const
    {
        for (std::size_t k = 0; k < N; ++k)
            EncodeField(image, static_cast<int>(k));
    }

    void EncodeField(RadioImage& image, int field) const
    {
        HFieldAccessor accessor(m_table.data(), static_cast<int>(N), image);
        accessor.SetValue(field, Get(field));
    }

    static constexpr int Count() { return static_cast<int>(N); }

private:
    static bool IsField(int field) { return field >= 0 && field < static_cast<int>(N); }

    const std::array<HFieldDesc, N>& m_table;
    std::array<int, N> m_values{};
};
