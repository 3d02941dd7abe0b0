; The picture viewer: a BASIC line "10 SYS2061" and the machine code it starts, which shows the
; picture that follows it in memory and keeps it on screen. It calls no BASIC or KERNAL routine.
; Written for acme; tegrel-convert also writes it for 64tass and ca65, so it keeps to labels,
; instructions, "* =", "!byte" and "!word".
        * = $0801
basic_line:
        !word basic_end, 10                     ; link to the next line, line number 10
        !byte $9e, $32, $30, $36, $31, 0        ; SYS "2061", end of line
basic_end:
        !word 0                                 ; no next line: the end of the program
start:
        sei                                     ; no interrupts: the KERNAL leaves the screen alone
        lda border
        sta $d020
        lda background
        sta $d021
        lda charset
        sta $d018
        ldx #0
copy:
        lda screen_codes, x                     ; four quarters of 250 cells each
        sta $0400, x
        lda screen_codes + 250, x
        sta $0400 + 250, x
        lda screen_codes + 500, x
        sta $0400 + 500, x
        lda screen_codes + 750, x
        sta $0400 + 750, x
        lda colours, x
        sta $d800, x
        lda colours + 250, x
        sta $d800 + 250, x
        lda colours + 500, x
        sta $d800 + 500, x
        lda colours + 750, x
        sta $d800 + 750, x
        inx
        cpx #250
        bne copy
forever:
        jmp forever
picture_data:
; The converter writes the picture's bytes here, labelled, in this order. The labels below place
; them so that this file assembles alone (for its listing).
border = picture_data                           ; 1 byte, colour 0..15
background = picture_data + 1                   ; 1 byte, colour 0..15
charset = picture_data + 2                      ; 1 byte for $d018: $15 upper case, $17 lower case
screen_codes = picture_data + 3                 ; 1000 bytes, 40 to a row
colours = picture_data + 1003                   ; 1000 bytes, colours 0..15
