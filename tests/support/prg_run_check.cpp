#include "support/prg_run_check.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "support/mos6502.h"

void expectProgramShows(const Bytes& program, const Picture& picture) {
    auto cpu = std::make_unique<Mos6502>();
    // Screen and colour RAM start with other content, so that a cell left alone shows.
    for (int32_t index = 0; index < CellCount; ++index) {
        cpu->memory[0x0400 + index] = uint8_t(~picture.codes[index]);
        cpu->memory[0xD800 + index] = uint8_t(~picture.colours[index] & 15);
    }
    const int32_t start = loadBasicProgram(*cpu, program);
    ASSERT_GE(start, 0) << cpu->fault;
    auto before = std::make_unique<Mos6502>(*cpu);
    ASSERT_TRUE(runUntilSettled(*cpu, uint16_t(start))) << cpu->fault;

    EXPECT_EQ(cpu->memory[0xD020] & 15, picture.border & 15);
    EXPECT_EQ(cpu->memory[0xD021] & 15, picture.background & 15);
    EXPECT_EQ(cpu->memory[0xD018], picture.charset == CharsetLower ? 0x17 : 0x15);
    int32_t wrongCells = 0;
    for (int32_t index = 0; index < CellCount; ++index)
        if (cpu->memory[0x0400 + index] != picture.codes[index] ||
            (cpu->memory[0xD800 + index] & 15) != (picture.colours[index] & 15))
            ++wrongCells;
    EXPECT_EQ(wrongCells, 0);
    EXPECT_TRUE(cpu->status & 4) << "interrupts are not masked";
    for (int32_t address = 0; address < 0x10000; ++address) {
        const bool shown = (address >= 0x0400 && address < 0x0400 + CellCount) ||
                           (address >= 0xD800 && address < 0xD800 + CellCount) || address == 0xD020 ||
                           address == 0xD021 || address == 0xD018 || (address >= 0x100 && address < 0x200);
        if (!shown && cpu->memory[address] != before->memory[address]) {
            ADD_FAILURE() << "the program changed address " << address;
            break;
        }
    }
}
