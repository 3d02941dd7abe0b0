// The tests' 6502: a few instructions whose results are easy to get wrong, and what it refuses.
#include <gtest/gtest.h>

#include <memory>

#include "support/mos6502.h"

static std::unique_ptr<Mos6502> cpuWith(std::initializer_list<uint8_t> code, uint16_t at = 0x1000) {
    auto cpu = std::make_unique<Mos6502>();
    uint16_t address = at;
    for (uint8_t byte : code) cpu->memory[address++] = byte;
    return cpu;
}

TEST(Mos6502, ArithmeticFlagsSubroutinesAndIndirection) {
    auto cpu = cpuWith({
        0xA9, 0x50, 0x18, 0x69, 0x50,  // lda #$50, clc, adc #$50: $a0, overflow, no carry
        0x08,                          // php
        0x38, 0xE9, 0xA1,              // sec, sbc #$a1: $ff, borrow (carry clear)
        0x20, 0x00, 0x20,              // jsr $2000
        0xA0, 0x02, 0xB1, 0x10,        // ldy #2, lda ($10),y
        0x6C, 0xFF, 0x30,              // jmp ($30ff): the pointer's high byte comes from $3000
    });
    cpu->memory[0x2000] = 0xE8;  // inx
    cpu->memory[0x2001] = 0x60;  // rts
    cpu->memory[0x10] = 0x00;
    cpu->memory[0x11] = 0x40;
    cpu->memory[0x4002] = 0x77;
    cpu->memory[0x30FF] = 0x34;
    cpu->memory[0x3000] = 0x12;
    cpu->memory[0x3100] = 0x99;
    cpu->memory[0x1234] = 0x4C;  // jmp $1234: settles
    cpu->memory[0x1235] = 0x34;
    cpu->memory[0x1236] = 0x12;
    ASSERT_TRUE(runUntilSettled(*cpu, 0x1000)) << cpu->fault;
    EXPECT_EQ(cpu->pc, 0x1234);
    EXPECT_EQ(cpu->a, 0x77);
    EXPECT_EQ(cpu->x, 1);
    const uint8_t pushed = cpu->memory[0x100 + cpu->sp + 1];
    EXPECT_EQ(pushed & 0xC3, 0x80 | 0x40);  // negative, overflow, not zero, no carry after the adc
}

TEST(Mos6502, StopsAtUndocumentedOpcodesAndBrk) {
    auto undocumented = cpuWith({0xEA, 0x02});
    EXPECT_FALSE(runUntilSettled(*undocumented, 0x1000));
    EXPECT_EQ(undocumented->fault, "undocumented opcode at 4097");
    auto brk = cpuWith({0x00});
    EXPECT_FALSE(runUntilSettled(*brk, 0x1000));
    EXPECT_EQ(brk->fault, "BRK at 4096");
}

TEST(Mos6502, ColourRamKeepsFourBits) {
    auto cpu = cpuWith({0xA9, 0xF7, 0x8D, 0x00, 0xD8, 0x8D, 0x20, 0xD0, 0x4C, 0x08, 0x10});
    ASSERT_TRUE(runUntilSettled(*cpu, 0x1000));
    EXPECT_EQ(cpu->memory[0xD800], 0x07);
    EXPECT_EQ(cpu->memory[0xD020] & 15, 0x07);
}
