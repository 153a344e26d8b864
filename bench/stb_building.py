#!/usr/bin/env python3
"""Writes a generated ST-Bridge building: a 10 x 10 grid of 6 m bays over fifteen levels of
3.5 m, with RC columns, RC girders along Y, steel beams along X and RC slabs, level by level,
until the wanted number of members is reached. The same bytes as `GeneratedStbBuilding` in
bench/stb_building.h, so the timed runs of the program and the benchmarks read one model.

    bench/stb_building.py 700 /tmp/building700.stb
"""
import sys

N, STORIES = 10, 15


def node_id(s, i, j):
    return 1 + s * N * N + i * N + j


def building(wanted):
    x = ['<?xml version="1.0" encoding="UTF-8"?>\n<ST_BRIDGE version="1.4.00"><StbModel>\n'
         '<StbNodes>\n']
    for s in range(STORIES):
        for i in range(N):
            for j in range(N):
                x.append(f'<StbNode id="{node_id(s, i, j)}" x="{i * 6000}" y="{j * 6000}" '
                         f'z="{s * 3500}" kind="ON_GIRDER"/>\n')
    x.append('</StbNodes>\n<StbAxes>\n')
    for i in range(N):
        x.append(f'<StbX_Axis id="{i}" name="X{i}" distance="{i * 6000}"/>\n')
        x.append(f'<StbY_Axis id="{i}" name="Y{i}" distance="{i * 6000}"/>\n')
    x.append('</StbAxes>\n<StbStories>\n')
    for s in range(STORIES):
        x.append(f'<StbStory id="{s}" name="{s + 1}F" height="{s * 3500}" kind="GENERAL"/>\n')
    x.append('</StbStories>\n<StbMembers>\n')
    count, mid = 0, 1000
    cols, girders, beams, slabs = [], [], [], []
    for s in range(1, STORIES):
        for i in range(N):
            for j in range(N):
                if count >= wanted:
                    break
                mid += 1
                cols.append(f'<StbColumn id="{mid}" name="C1" idNode_bottom="{node_id(s - 1, i, j)}" '
                            f'idNode_top="{node_id(s, i, j)}" rotate="0" id_section="1" '
                            'kind_structure="RC" offset_X="0" offset_Y="0"/>\n')
                count += 1
        for i in range(N):
            for j in range(N - 1):
                if count + 1 >= wanted:
                    break
                mid += 1
                girders.append(f'<StbGirder id="{mid}" name="G1" idNode_start="{node_id(s, i, j)}" '
                               f'idNode_end="{node_id(s, i, j + 1)}" rotate="0" id_section="2" '
                               'kind_structure="RC" isFoundation="False" offset="0" level="0"/>\n')
                mid += 1
                beams.append(f'<StbBeam id="{mid}" name="B1" idNode_start="{node_id(s, j, i)}" '
                             f'idNode_end="{node_id(s, j + 1, i)}" rotate="0" id_section="3" '
                             'kind_structure="S" isFoundation="False" offset="50" level="0"/>\n')
                count += 2
        for i in range(N - 1):
            for j in range(N - 1):
                if count >= wanted:
                    break
                mid += 1
                slabs.append(f'<StbSlab id="{mid}" name="S1" id_section="4" kind_structure="RC" '
                             'level="0"><StbNodeid_List>'
                             f'<StbNodeid id="{node_id(s, i, j)}"/>'
                             f'<StbNodeid id="{node_id(s, i + 1, j)}"/>'
                             f'<StbNodeid id="{node_id(s, i + 1, j + 1)}"/>'
                             f'<StbNodeid id="{node_id(s, i, j + 1)}"/>'
                             '</StbNodeid_List></StbSlab>\n')
                count += 1
    x.append('<StbColumns>\n' + ''.join(cols) + '</StbColumns>\n<StbGirders>\n' +
             ''.join(girders) + '</StbGirders>\n<StbBeams>\n' + ''.join(beams) +
             '</StbBeams>\n<StbSlabs>\n' + ''.join(slabs) + '</StbSlabs>\n</StbMembers>\n'
             '<StbSections>\n')
    x.append('<StbSecColumn_RC id="1" name="C1" floor="2F"><StbSecFigure><StbSecRect DX="800" '
             'DY="800"/></StbSecFigure></StbSecColumn_RC>\n'
             '<StbSecBeam_RC id="2" name="G1" floor="2F"><StbSecFigure><StbSecStraight '
             'width="400" depth="800"/></StbSecFigure></StbSecBeam_RC>\n'
             '<StbSecBeam_S id="3" name="B1"><StbSecSteelBeam pos="ALL" '
             'shape="H-400x200x8x13"/></StbSecBeam_S>\n'
             '<StbSecSlab_RC id="4" name="S1"><StbSecFigure><StbSecStraight '
             'depth="150"/></StbSecFigure></StbSecSlab_RC>\n'
             '<StbSecSteel><StbSecRoll-H name="H-400x200x8x13" A="400" B="200" t1="8" '
             't2="13" r="16"/></StbSecSteel>\n'
             '</StbSections>\n</StbModel></ST_BRIDGE>\n')
    return ''.join(x), count


def main():
    if len(sys.argv) != 3 or not sys.argv[1].isdigit():
        sys.exit('usage: stb_building.py MEMBERS OUTPUT.stb')
    text, count = building(int(sys.argv[1]))
    with open(sys.argv[2], 'w', encoding='utf-8', newline='\n') as f:
        f.write(text)
    print(count)


if __name__ == '__main__':
    main()
