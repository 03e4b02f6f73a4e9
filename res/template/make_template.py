#!/usr/bin/env python3
"""Writes template.potx, the default PowerPoint report template.

A title slide with the test information, the section "InsertImageSlides"
that receives the report's pages, and one layout section per page
arrangement ("<columns>x<rows>") whose slide marks each image area with
"$IMAGE_LAYOUT(n)$" and the text under it with "$IMAGE_LAYOUT_TEXT(n)$".
Run it again after changing it: python3 make_template.py template.potx
"""
import sys
import zipfile
from xml.sax.saxutils import escape

NS = ('xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" '
      'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships" '
      'xmlns:p="http://schemas.openxmlformats.org/presentationml/2006/main"')
DECL = '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
REL = 'http://schemas.openxmlformats.org/officeDocument/2006/relationships/'
CT = 'application/vnd.openxmlformats-officedocument.presentationml.'
EMU = 12700  # per point
SLIDE_W, SLIDE_H = 720, 540  # points, 4:3
ARRANGEMENTS = [(1, 1), (2, 1), (1, 2), (2, 2), (3, 2), (2, 3), (3, 3), (4, 3), (3, 4), (4, 4)]
SECTION_GUIDS = iter('{%08X-0000-4000-8000-%012X}' % (0x5A6E0000 + i, i) for i in range(100))

GROUP = ('<p:nvGrpSpPr><p:cNvPr id="1" name=""/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr>'
         '<p:grpSpPr><a:xfrm><a:off x="0" y="0"/><a:ext cx="0" cy="0"/><a:chOff x="0" y="0"/>'
         '<a:chExt cx="0" cy="0"/></a:xfrm></p:grpSpPr>')


def rels(items):
    body = ''.join('<Relationship Id="%s" Type="%s%s" Target="%s"/>' % (i, REL, t, target)
                   for i, t, target in items)
    return DECL + ('<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
                   + body + '</Relationships>')


def text_shape(shape_id, name, x, y, w, h, paragraphs, size=1200, centred=False, line=False):
    paras = ''.join(
        '<a:p>%s<a:r><a:rPr lang="en-US" sz="%d" dirty="0"/><a:t>%s</a:t></a:r></a:p>'
        % ('<a:pPr algn="ctr"/>' if centred else '', size, escape(p)) for p in paragraphs)
    outline = ('<a:ln w="6350"><a:solidFill><a:srgbClr val="BFBFBF"/></a:solidFill></a:ln>'
               if line else '<a:ln><a:noFill/></a:ln>')
    return ('<p:sp><p:nvSpPr><p:cNvPr id="%d" name="%s"/><p:cNvSpPr txBox="1"/><p:nvPr/></p:nvSpPr>'
            '<p:spPr><a:xfrm><a:off x="%d" y="%d"/><a:ext cx="%d" cy="%d"/></a:xfrm>'
            '<a:prstGeom prst="rect"><a:avLst/></a:prstGeom><a:noFill/>%s</p:spPr>'
            '<p:txBody><a:bodyPr wrap="square" anchor="%s"/><a:lstStyle/>%s</p:txBody></p:sp>'
            % (shape_id, name, x * EMU, y * EMU, w * EMU, h * EMU, outline, 'ctr' if centred else 't', paras))


def slide(shapes):
    return DECL + ('<p:sld %s><p:cSld><p:spTree>%s%s</p:spTree></p:cSld>'
                   '<p:clrMapOvr><a:masterClrMapping/></p:clrMapOvr></p:sld>' % (NS, GROUP, ''.join(shapes)))


def title_slide():
    items = ['$TEST_DATE_NAME$ $TEST_DATE$', '$TEST_NO_NAME$ $TEST_NO$', '$TEST_NAME_NAME$ $TEST_NAME$',
             '$TEST_TYPE_NAME$ $TEST_TYPE$', '$TEST_PROJECT_NAME$ $TEST_PROJECT$',
             '$TEST_COMMENT_NAME$ $TEST_COMMENT$']
    return slide([text_shape(2, 'Title', 40, 60, 640, 60, ['Report'], size=3600, centred=True),
                  text_shape(3, 'Test information', 80, 160, 560, 260, items, size=1800),
                  text_shape(4, 'Slides', 80, 460, 560, 30, ['$SLIDE_TOTAL_COUNT$ slides'], size=1200)])


def layout_slide(columns, rows):
    margin, top, text_h, gap = 20, 20, 18, 6
    cell_w = (SLIDE_W - 2 * margin) / columns
    cell_h = (SLIDE_H - top - margin) / rows
    shapes, shape_id = [], 2
    for r in range(rows):
        for c in range(columns):
            n = r * columns + c
            x, y = margin + c * cell_w, top + r * cell_h
            shapes.append(text_shape(shape_id, 'Image %d' % n, int(x + gap / 2), int(y + gap / 2),
                                     int(cell_w - gap), int(cell_h - text_h - gap), ['$IMAGE_LAYOUT(%d)$' % n],
                                     size=800, line=True))
            shapes.append(text_shape(shape_id + 1, 'Text %d' % n, int(x + gap / 2), int(y + cell_h - text_h - gap / 2),
                                     int(cell_w - gap), text_h, ['$IMAGE_LAYOUT_TEXT(%d)$' % n], size=1000,
                                     centred=True))
            shape_id += 2
    return slide(shapes)


THEME = DECL + (
    '<a:theme xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" name="Report">'
    '<a:themeElements><a:clrScheme name="Report">'
    '<a:dk1><a:srgbClr val="000000"/></a:dk1><a:lt1><a:srgbClr val="FFFFFF"/></a:lt1>'
    '<a:dk2><a:srgbClr val="1F1F1F"/></a:dk2><a:lt2><a:srgbClr val="EEEEEE"/></a:lt2>'
    '<a:accent1><a:srgbClr val="4472C4"/></a:accent1><a:accent2><a:srgbClr val="ED7D31"/></a:accent2>'
    '<a:accent3><a:srgbClr val="A5A5A5"/></a:accent3><a:accent4><a:srgbClr val="FFC000"/></a:accent4>'
    '<a:accent5><a:srgbClr val="5B9BD5"/></a:accent5><a:accent6><a:srgbClr val="70AD47"/></a:accent6>'
    '<a:hlink><a:srgbClr val="0563C1"/></a:hlink><a:folHlink><a:srgbClr val="954F72"/></a:folHlink>'
    '</a:clrScheme><a:fontScheme name="Report">'
    '<a:majorFont><a:latin typeface="Liberation Sans"/><a:ea typeface="IPAGothic"/><a:cs typeface=""/></a:majorFont>'
    '<a:minorFont><a:latin typeface="Liberation Sans"/><a:ea typeface="IPAGothic"/><a:cs typeface=""/></a:minorFont>'
    '</a:fontScheme><a:fmtScheme name="Report"><a:fillStyleLst>'
    + '<a:solidFill><a:schemeClr val="phClr"/></a:solidFill>' * 3 +
    '</a:fillStyleLst><a:lnStyleLst>'
    + '<a:ln w="6350"><a:solidFill><a:schemeClr val="phClr"/></a:solidFill></a:ln>' * 3 +
    '</a:lnStyleLst><a:effectStyleLst>' + '<a:effectStyle><a:effectLst/></a:effectStyle>' * 3 +
    '</a:effectStyleLst><a:bgFillStyleLst>' + '<a:solidFill><a:schemeClr val="phClr"/></a:solidFill>' * 3 +
    '</a:bgFillStyleLst></a:fmtScheme></a:themeElements></a:theme>')

MASTER = DECL + (
    '<p:sldMaster %s><p:cSld><p:bg><p:bgRef idx="1001"><a:schemeClr val="bg1"/></p:bgRef></p:bg>'
    '<p:spTree>%s</p:spTree></p:cSld>'
    '<p:clrMap bg1="lt1" tx1="dk1" bg2="lt2" tx2="dk2" accent1="accent1" accent2="accent2" accent3="accent3" '
    'accent4="accent4" accent5="accent5" accent6="accent6" hlink="hlink" folHlink="folHlink"/>'
    '<p:sldLayoutIdLst><p:sldLayoutId id="2147483649" r:id="rId1"/></p:sldLayoutIdLst></p:sldMaster>'
    % (NS, GROUP))

LAYOUT = DECL + ('<p:sldLayout %s type="blank" preserve="1"><p:cSld name="Blank"><p:spTree>%s</p:spTree></p:cSld>'
                 '<p:clrMapOvr><a:masterClrMapping/></p:clrMapOvr></p:sldLayout>' % (NS, GROUP))


def main(path):
    slides = [('Title', title_slide())]
    sections = [('Title', [0]), ('InsertImageSlides', [])]
    for columns, rows in ARRANGEMENTS:
        sections.append(('%dx%d' % (columns, rows), [len(slides)]))
        slides.append(('%dx%d' % (columns, rows), layout_slide(columns, rows)))

    parts = {}
    overrides = [('/ppt/presentation.xml', CT + 'template.main+xml'),
                 ('/ppt/slideMasters/slideMaster1.xml', CT + 'slideMaster+xml'),
                 ('/ppt/slideLayouts/slideLayout1.xml', CT + 'slideLayout+xml'),
                 ('/ppt/presProps.xml', CT + 'presProps+xml'),
                 ('/ppt/theme/theme1.xml', 'application/vnd.openxmlformats-officedocument.theme+xml')]
    pres_rels = [('rId1', 'slideMaster', 'slideMasters/slideMaster1.xml'), ('rId2', 'theme', 'theme/theme1.xml'),
                 ('rId3', 'presProps', 'presProps.xml')]
    slide_ids = ''
    for i, (_, xml) in enumerate(slides, start=1):
        parts['ppt/slides/slide%d.xml' % i] = xml
        parts['ppt/slides/_rels/slide%d.xml.rels' % i] = rels([('rId1', 'slideLayout',
                                                                '../slideLayouts/slideLayout1.xml')])
        overrides.append(('/ppt/slides/slide%d.xml' % i, CT + 'slide+xml'))
        pres_rels.append(('rId%d' % (i + 10), 'slide', 'slides/slide%d.xml' % i))
        slide_ids += '<p:sldId id="%d" r:id="rId%d"/>' % (255 + i, i + 10)
    section_xml = ''.join(
        '<p14:section name="%s" id="%s"><p14:sldIdLst>%s</p14:sldIdLst></p14:section>'
        % (name, next(SECTION_GUIDS), ''.join('<p14:sldId id="%d"/>' % (256 + s) for s in members))
        for name, members in sections)
    parts['ppt/presentation.xml'] = DECL + (
        '<p:presentation %s saveSubsetFonts="1">'
        '<p:sldMasterIdLst><p:sldMasterId id="2147483648" r:id="rId1"/></p:sldMasterIdLst>'
        '<p:sldIdLst>%s</p:sldIdLst><p:sldSz cx="%d" cy="%d" type="screen4x3"/><p:notesSz cx="6858000" cy="9144000"/>'
        '<p:extLst><p:ext uri="{521415D9-36F7-43E2-AB2F-B90AF26B5E84}">'
        '<p14:sectionLst xmlns:p14="http://schemas.microsoft.com/office/powerpoint/2010/main">%s</p14:sectionLst>'
        '</p:ext></p:extLst></p:presentation>' % (NS, slide_ids, SLIDE_W * EMU, SLIDE_H * EMU, section_xml))
    parts['ppt/_rels/presentation.xml.rels'] = rels(pres_rels)
    parts['ppt/presProps.xml'] = DECL + '<p:presentationPr %s/>' % NS
    parts['ppt/slideMasters/slideMaster1.xml'] = MASTER
    parts['ppt/slideMasters/_rels/slideMaster1.xml.rels'] = rels([('rId1', 'slideLayout',
                                                                  '../slideLayouts/slideLayout1.xml'),
                                                                 ('rId2', 'theme', '../theme/theme1.xml')])
    parts['ppt/slideLayouts/slideLayout1.xml'] = LAYOUT
    parts['ppt/slideLayouts/_rels/slideLayout1.xml.rels'] = rels([('rId1', 'slideMaster',
                                                                  '../slideMasters/slideMaster1.xml')])
    parts['ppt/theme/theme1.xml'] = THEME
    parts['_rels/.rels'] = rels([('rId1', 'officeDocument', 'ppt/presentation.xml')])
    content_types = DECL + (
        '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
        '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
        '<Default Extension="xml" ContentType="application/xml"/>%s</Types>'
        % ''.join('<Override PartName="%s" ContentType="%s"/>' % o for o in overrides))

    with zipfile.ZipFile(path, 'w', zipfile.ZIP_DEFLATED) as z:
        def add(name, text):
            info = zipfile.ZipInfo(name, date_time=(2026, 1, 1, 0, 0, 0))
            info.compress_type = zipfile.ZIP_DEFLATED
            z.writestr(info, text.encode('utf-8'))
        add('[Content_Types].xml', content_types)
        for name in sorted(parts):
            add(name, parts[name])


if __name__ == '__main__':
    main(sys.argv[1] if len(sys.argv) > 1 else 'template.potx')
