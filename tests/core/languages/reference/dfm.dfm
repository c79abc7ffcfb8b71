object Form1: TForm1
  Left = 192
  Top = -8
  Caption = 'It''s a form'#13#10'second line'#$41
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = [fsBold, fsItalic]
  Scaled = False
  Tag = $FF
  Ratio = 1.5E3
  OnCreate = FormCreate
  PixelsPerInch = 96
  object Memo1: TMemo
    Lines.Strings = (
      'first'
      'second')
    Items = <
      item
        Caption = 'Column'
      end>
  end
  inherited Panel1: TPanel
    Picture.Data = {
      0A544269746D6170
      FFD8FFE000104A46}
  end
  inline Frame1: TFrame1
    Visible = True
  end
end
Caption = 'unterminated
Data = { 0A54
